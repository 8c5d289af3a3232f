#ifndef UIFINDACCOUNT_H
#define UIFINDACCOUNT_H

#include <QDialog>
#include <QStringList>
#include <QVariantList>

#include "log/logfile.h"
#include "store/database.h"
#include "ui_uifindaccount.h"

// Search of one account's records by up to three field conditions and a date
// or period; by default over all dates. The result is the text after FROM in the ledger's search query:
// the quoted account table, " WHERE " and the conditions, with a "?" for
// every typed value; the values travel separately and are bound, so nothing
// typed is ever read as SQL.
class findaccount : public QDialog, public Ui::findaccount
{
    Q_OBJECT
public:
    explicit findaccount(QWidget *parent = nullptr);

    void initerface();
    void bill();
    // Starts the search on the account shown in the window.
    void setAccount(const QString &name);

    // The condition text; empty unless a billing search was built.
    QString strSqlExec() const { return condition; }
    // The values for the "?" of strSqlExec(), in order.
    QVariantList sqlValues() const { return values; }
    // The account searched (set together with the condition text).
    QString accountName() const { return account; }
    // The condition text with its values written in, for the debug log.
    QString describe() const;

    int findMode = 0;
    QString periodStart;
    QString periodEnd;

private slots:
    void on_rbt_bill_toggled(bool checked);
    void on_rbt_person_toggled(bool checked);
    void on_rbt_itemofinexp_toggled(bool checked);
    void on_rbt_bank_toggled(bool checked);
    void on_cbx_account_currentIndexChanged(int index);
    void on_rbt_0_toggled(bool checked);
    void on_rbt_anydate_toggled(bool checked);
    void on_rbt_1day_toggled(bool checked);
    void on_rbt_1week_toggled(bool checked);
    void on_rbt_1month_toggled(bool checked);
    void on_rbt_6month_toggled(bool checked);
    void on_rbt_1year_toggled(bool checked);
    void on_pbt_find_clicked();
    void on_pbt_close_clicked();

private:
    void setMode(int mode, const QString &name);
    void setPeriod(const QDateTime &start, const QDateTime &end);
    // The date is typed only without a period and with Before or After.
    void enableDateEdit();
    int selectedType() const;
    // A LIKE condition on column matching text anywhere, wildcards in text
    // taken literally.
    void appendLike(const QString &column, const QString &text);

    Database dataBase;
    Logfile log;
    QStringList personList;
    QStringList accountNames;
    QStringList accountTypes;
    QStringList captions;
    QString condition;
    QVariantList values;
    QString account;
};

#endif
