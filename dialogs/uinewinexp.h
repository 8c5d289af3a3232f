#ifndef UINEWINEXP_H
#define UINEWINEXP_H

#include <QDialog>
#include <QStringList>

#include "dialogs/categorypicker.h"
#include "dialogs/fieldproblems.h"
#include "log/logfile.h"
#include "store/database.h"
#include "ui_uinewinexp.h"

// The transaction dialog: adds an income or expense record to an account
// (new mode) or changes one (modify mode). The account's layout decides which
// fields are shown, how they are labelled and which categories are offered.
// A record that names another account as its capital source is written as a
// linked pair; shop and card-slip details go into their side tables.
// Date, account, category and amount are all a record needs; everything
// else waits in the collapsible "Details" part. Problems are shown beside
// their fields, all at once.
class NewInExp : public QDialog, private Ui::NewInExp
{
    Q_OBJECT
public:
    NewInExp(QWidget *parent, const QString &accName);
    NewInExp(QWidget *parent, const QString &accName, int id);
    ~NewInExp() override;

    void initInface(int mode);
    // Marks every problem of the form beside its field (required fields,
    // numbers, the partner account); true when there is none.
    bool controlcheck();
    // Result codes: 0 written, 1 record not written, 2 written with its shop
    // record, 3 shop record failed, 4 written with its card slip, 5 card slip
    // failed, 6 declined or refused. The record, its partner and its side
    // records are written together or not at all: after 1, 3 or 5 the book
    // is as it was.
    int insert();
    int update();
    bool strSqlExec() const { return saved; }
    // How many new records this dialog wrote ("Save and Add" and, in new
    // mode, "Save and Clolse"), so the caller can say so even when the
    // dialog was cancelled afterwards.
    int recordsAdded() const { return added; }
    // The field list of the record written or changed last (short form
    // after an insert: the link at 23 and 24).
    QStringList fieldList() const { return recordList; }

    // The question about an empty capital source is asked once per run; a
    // test starts each case as a fresh run.
    static void forgetAskedQuestions();

public slots:
    // Cancel, Esc and closing the window: asks first when something was typed.
    void reject() override;

protected:
    void changeEvent(QEvent *event) override;

private slots:
    void on_cBox_accInExp_currentIndexChanged(int index);
    void on_cBox_itemOfInExp_currentIndexChanged(int index);
    void on_rBtn_none_toggled(bool checked);
    void on_rBtn_solidShop_toggled(bool checked);
    void on_rBtn_networkShop_toggled(bool checked);
    void on_pBtn_saveAndNew_clicked();
    void on_pBtn_saveAndClose_clicked();
    void on_pBtn_cancel_clicked();
    void on_tBtn_details_toggled(bool checked);

private:
    void loadLists();
    void loadRecord();
    // Fills the category combo with the layout's categories, each entry
    // carrying its category ID as item data.
    void fillCategories(int layout);
    // Selects the loaded record's category by its ID.
    void selectLoadedCategory(int categoryId, bool categoryIncome);
    // The numbers of the details: optional, but a number when typed.
    void checkNumbers(int layout);
    // The category: a typed name must name exactly one entry.
    void checkCategory();
    int confirmStandalone();
    // Writes the record as ownId, with its partner in source when one is
    // named; no transaction of its own.
    bool writeRecord(int ownId, const QString &source);
    // Side records of a new record / of a changed one: 0, 2 or 4 on
    // success, 3 or 5 on failure.
    int writeSideRecords(int id);
    int replaceSideRecords(int id);
    // Fills recordList positions 0-22; false for an account type without layout.
    bool buildRecordList(bool forUpdate);
    void buildShopList(int id);
    void buildCardSlipList(int id);
    void showFailure(int code, bool saveAndAdd);
    // A partner account that was named must be one the record can link to.
    void checkPartner(const QString &source);
    // The capital-source combo sits in the form for the layouts whose
    // records it links, and among the details for the cash funder.
    void placeContributive(int layout);
    void applyTabOrder();
    void setDetailsShown(bool shown);
    bool detailsHoldValues() const;
    void setupKeyboard();
    void setupCompletion();
    void applyHint(const QList<Database::RecordHint> &hints, const QString &text);
    // All that was typed, to tell whether cancelling loses anything.
    QString typedState() const;
    // After "Save and Add": the next record, same date and account.
    void startNextRecord();

    QString accName;
    int accType = 99;
    int recordId = -1;
    int swipeTypeId = 9;
    int purchaseTypeId = 9;
    int mode = 0;
    bool saved = false;
    int added = 0;
    QStringList recordList;
    QStringList shopList;
    QStringList cardSlipList;
    QStringList recordInfo;
    QStringList accNames;
    QStringList accTypeIds;
    QList<Database::CategoryChoice> cashItems;
    QList<Database::CategoryChoice> passbookActions;
    QList<Database::CategoryChoice> bankCardActions;
    QList<Database::CategoryChoice> debitCreditActions;
    QStringList persons;
    QStringList grades;
    QList<Database::RecordHint> descriptionHints;
    QList<Database::RecordHint> shopHints;
    QList<Database::RecordHint> merchantHints;
    FieldProblems problems;
    CategoryPicker *categoryPicker = nullptr;
    QString untyped;

    // Modify mode: the category entry the record was loaded with and the side
    // (income or expense) it was booked on.
    int loadedCategoryIndex = -1;
    bool loadedIncome = false;

    Database dataBase;
    Logfile log;
};

#endif
