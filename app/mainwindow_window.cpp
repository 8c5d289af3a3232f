// The window frame: splitter, account tree columns, File > Open and Open
// Recent, what is kept of the window between starts, and what needs a book.
#include "app/uimainwindow.h"

#include <QDir>
#include <QFileDialog>
#include <QHeaderView>
#include <QSettings>
#include <QSplitter>
#include <QStatusBar>

#include "app/uifinancewizard.h"
#include "support/apppaths.h"
#include "support/msgbox.h"

namespace {

// At most this many books are kept in Open Recent.
const int recentCount = 8;
const QString recentKey = QStringLiteral("Recent/Books");
const QString geometryKey = QStringLiteral("Window/Geometry");
const QString splitterKey = QStringLiteral("Window/Splitter");
const QString pageKey = QStringLiteral("Window/Page");
const QString tabKey = QStringLiteral("Window/AccountTab");
const QString accountKey = QStringLiteral("Window/Account");
// Holds the path of the book that accountKey belongs to, so a same-named account in another book
// is not selected on restore.
const QString accountBookKey = QStringLiteral("Window/AccountBook");

// Compares absolute paths, so a relative and an absolute path to one file match. An empty first
// path never matches, so a missing stored book path never counts as the open book.
bool sameFile(const QString &a, const QString &b)
{
    return !a.isEmpty() && QFileInfo(a).absoluteFilePath() == QFileInfo(b).absoluteFilePath();
}

} // namespace

// Moves tBox_menu and sWgt_main out of hl_central into a horizontal splitter, so it needs the
// widgets from setupUi. It also sets up the account tree columns and creates Open Recent.
void MainWindow::setUpWindowFrame()
{
    // The menu and the pages share the width through a splitter, so the
    // account tree can be made as wide as its names.
    splitter_main = new QSplitter(Qt::Horizontal, QMainWindow::centralWidget());
    splitter_main->setObjectName(QStringLiteral("splitter_main"));
    // Neither pane can be dragged down to nothing.
    splitter_main->setChildrenCollapsible(false);
    hl_central->removeWidget(tBox_menu);
    hl_central->removeWidget(sWgt_main);
    // The width limit is lifted so the splitter can widen the tree.
    tBox_menu->setMaximumWidth(QWIDGETSIZE_MAX);
    splitter_main->addWidget(tBox_menu);
    splitter_main->addWidget(sWgt_main);
    // When the window is resized, the extra width goes to the pages and the tree keeps its width.
    splitter_main->setStretchFactor(0, 0);
    splitter_main->setStretchFactor(1, 1);
    hl_central->addWidget(splitter_main);

    // Long names are cut with "..." and shown whole in the tooltip; the
    // balance column keeps the width of its figures.
    tView_AccMenu->setTextElideMode(Qt::ElideRight);
    tView_AccMenu->header()->setStretchLastSection(false);
    // Resize modes can only be set once the header has both sections, so they are set when columns
    // appear and only while the tree shows modelMenu.
    connect(&modelMenu, &QAbstractItemModel::columnsInserted, this, [this] {
        if (tView_AccMenu->model() != &modelMenu || tView_AccMenu->header()->count() < 2)
            return;
        tView_AccMenu->header()->setSectionResizeMode(0, QHeaderView::Stretch);
        tView_AccMenu->header()->setSectionResizeMode(1, QHeaderView::ResizeToContents);
    });
    // Balances follow every change of the records shown.
    connect(&modelBill, &QAbstractItemModel::modelReset, this, [this] {
        // Balances are read from the book, so they are refreshed only while one is open.
        if (db.isOpen())
            modelMenu.refreshBalances();
    });

    menuOpen_Recent = new QMenu(tr("Open Recent"), this);
    menuOpen_Recent->setObjectName(QStringLiteral("menuOpen_Recent"));
    menuFile->insertMenu(actionImport, menuOpen_Recent);
    connect(menuOpen_Recent, &QMenu::aboutToShow, this, &MainWindow::fillRecentMenu);
    // Filled once now; aboutToShow refills it, so the greyed state reflects whether each file
    // exists when the menu opens.
    fillRecentMenu();
}

// Widens the tree pane to fit its longest name and balance, then gives the rest to the pages.
void MainWindow::fitAccountTree()
{
    QHeaderView *header = tView_AccMenu->header();
    if (tView_AccMenu->model() == &modelMenu && header->count() >= 2) {
        header->setSectionResizeMode(0, QHeaderView::Stretch);
        header->setSectionResizeMode(1, QHeaderView::ResizeToContents);
    }
    tView_AccMenu->expandAll();
    // The widest name and the widest balance, with the indentation of a
    // group's accounts.
    const QFontMetrics metrics(tView_AccMenu->font());
    int names = 0;
    int balances = 0;
    for (int row = 0; row < modelMenu.rowCount(); ++row) {
        const QStandardItem *group = modelMenu.item(row, 0);
        names = qMax(names, metrics.horizontalAdvance(group->text()));
        if (const QStandardItem *total = modelMenu.item(row, 1))
            balances = qMax(balances, metrics.horizontalAdvance(total->text()));
        for (int i = 0; i < group->rowCount(); ++i) {
            names = qMax(names, tView_AccMenu->indentation() + metrics.horizontalAdvance(group->child(i, 0)->text()));
            if (const QStandardItem *balance = group->child(i, 1))
                balances = qMax(balances, metrics.horizontalAdvance(balance->text()));
        }
    }
    // Example: names 150, balances 70, icon 16, indentation 20 and frame 1 give 150+70+16+20+2+48
    // = 306. That lies within 200 to 420, so left is 306, and the pages get the rest of the width
    // but at least 400.
    const int wanted = names + balances + qMax(16, tView_AccMenu->iconSize().width()) + tView_AccMenu->indentation()
                       + 2 * tView_AccMenu->frameWidth() + 48;
    const int left = qBound(200, wanted, 420);
    splitter_main->setSizes({left, qMax(400, width() - left)});
}

// Geometry is restored first, so fitAccountTree measures against the saved width; a saved splitter
// state then replaces the fitted sizes. Page and account are restored only with a book open.
void MainWindow::restoreWindowState()
{
    QSettings settings(configPath, QSettings::IniFormat);
    const QByteArray geometry = settings.value(geometryKey).toByteArray();
    if (!geometry.isEmpty())
        restoreGeometry(geometry);
    fitAccountTree();
    const QByteArray sizes = settings.value(splitterKey).toByteArray();
    if (!sizes.isEmpty())
        splitter_main->restoreState(sizes);
    if (!db.isOpen())
        return;

    const int page = settings.value(pageKey, 0).toInt();
    // Page 0 is the default; an index out of range is ignored.
    if (page > 0 && page < tBox_menu->count())
        tBox_menu->setCurrentIndex(page);
    // The account shown last, when it belongs to this book and still exists.
    const QString account = settings.value(accountKey).toString();
    if (account.isEmpty() || !sameFile(settings.value(accountBookKey).toString(), db.databaseName()))
        return;
    const QModelIndex at = accountNode(modelMenu, account);
    // The account must be both in the tree and in the book.
    if (!at.isValid() || !dataBase.accpropIsexist(account))
        return;
    tView_AccMenu->setCurrentIndex(at);
    // Loads the account exactly as a click on it would.
    on_tView_AccMenu_clicked(at);
    const int tab = settings.value(tabKey, 0).toInt();
    // The saved tab is applied only when the saved page is the first one.
    if (page == 0 && tab > 0 && tab < tWidget_Acc->count())
        tWidget_Acc->setCurrentIndex(tab);
}

void MainWindow::saveWindowState() const
{
    QSettings settings(configPath, QSettings::IniFormat);
    settings.setValue(geometryKey, saveGeometry());
    settings.setValue(splitterKey, splitter_main->saveState());
    settings.setValue(pageKey, tBox_menu->currentIndex());
    settings.setValue(tabKey, tWidget_Acc->currentIndex());
    // The account and its book are written or removed together, so an account name is never left
    // paired with another book.
    if (currentAccount.isEmpty() || !db.isOpen()) {
        settings.remove(accountKey);
        settings.remove(accountBookKey);
    } else {
        settings.setValue(accountKey, currentAccount);
        settings.setValue(accountBookKey, db.databaseName());
    }
}

// Exact, recursive search in column 0; with duplicate names the first match wins, and an invalid
// index means none.
QModelIndex MainWindow::accountNode(const QStandardItemModel &model, const QString &name)
{
    const QList<QStandardItem *> found = model.findItems(name, Qt::MatchExactly | Qt::MatchRecursive, 0);
    return found.isEmpty() ? QModelIndex() : found.first()->index();
}

QStringList MainWindow::recentBooks() const
{
    // With no configPath set, the default configuration file is used.
    return QSettings(configPath.isEmpty() ? AppPaths::configPath() : configPath, QSettings::IniFormat)
        .value(recentKey)
        .toStringList();
}

// Removes any entry for the same file, puts the path first and drops the oldest beyond eight.
// Example: reopening the fifth of eight books moves it to the top and keeps eight; a new ninth
// book pushes out the last one.
void MainWindow::rememberRecentBook(const QString &path)
{
    const QString absolute = QFileInfo(path).absoluteFilePath();
    QStringList books = recentBooks();
    books.removeIf([&absolute](const QString &book) { return sameFile(book, absolute); });
    books.prepend(absolute);
    while (books.size() > recentCount)
        books.removeLast();
    QSettings(configPath.isEmpty() ? AppPaths::configPath() : configPath, QSettings::IniFormat)
        .setValue(recentKey, books);
    // The menu may not exist yet when this runs before setUpWindowFrame.
    if (menuOpen_Recent)
        fillRecentMenu();
}

void MainWindow::forgetRecentBook(const QString &path)
{
    QStringList books = recentBooks();
    books.removeIf([&path](const QString &book) { return sameFile(book, path); });
    QSettings(configPath.isEmpty() ? AppPaths::configPath() : configPath, QSettings::IniFormat)
        .setValue(recentKey, books);
    fillRecentMenu();
}

void MainWindow::fillRecentMenu()
{
    menuOpen_Recent->clear();
    const QStringList books = recentBooks();
    for (int i = 0; i < books.size(); ++i) {
        const QString path = books.at(i);
        // The leading number becomes the entry's keyboard accelerator; the path is captured by
        // value for the lambda.
        QAction *entry = menuOpen_Recent->addAction(
            QStringLiteral("&%1 %2").arg(QString::number(i + 1), QDir::toNativeSeparators(path)));
        entry->setData(path);
        // A book that was moved or deleted stays in the list, greyed.
        const bool there = QFileInfo(path).isFile();
        entry->setEnabled(there);
        entry->setToolTip(there ? QDir::toNativeSeparators(path) : tr("The file no longer exists."));
        connect(entry, &QAction::triggered, this, [this, path] { openRecentBook(path); });
    }
    menuOpen_Recent->addSeparator();
    QAction *clear = menuOpen_Recent->addAction(tr("Clear list"));
    clear->setObjectName(QStringLiteral("actionClear_Recent"));
    // Clear list is disabled when there is nothing to clear.
    clear->setEnabled(!books.isEmpty());
    connect(clear, &QAction::triggered, this, &MainWindow::clearRecentBooks);
}

void MainWindow::clearRecentBooks()
{
    QSettings(configPath.isEmpty() ? AppPaths::configPath() : configPath, QSettings::IniFormat).remove(recentKey);
    fillRecentMenu();
}

void MainWindow::doOpen()
{
    // The dialog starts in the open book's folder, or the default book folder when none is open.
    const QString current = db.isOpen() ? db.databaseName() : QString();
    QFileDialog dialog(this, tr("Open Book"),
                       current.isEmpty() ? zuvudizWizard::newBookFolder() : QFileInfo(current).absolutePath());
    dialog.setObjectName(QStringLiteral("openBookDialog"));
    dialog.setAcceptMode(QFileDialog::AcceptOpen);
    dialog.setFileMode(QFileDialog::ExistingFile);
    dialog.setNameFilters({tr("Book files (*.cpd)"), tr("All files (*)")});
    if (dialog.exec() != QDialog::Accepted || dialog.selectedFiles().isEmpty())
        return;
    // Opens through the same path as Open Recent, with the same checks.
    openRecentBook(dialog.selectedFiles().constFirst());
}

void MainWindow::openRecentBook(const QString &path)
{
    // Choosing the book already open only shows a status message.
    if (db.isOpen() && sameFile(path, db.databaseName())) {
        statusBar()->showMessage(tr("The book %1 is open already.").arg(QDir::toNativeSeparators(path)));
        return;
    }
    // The same checks as every open: lock, integrity, read-only offers.
    if (openBookFile(path))
        fillFromBook();
    // Runs whether or not the open succeeded, so a failed open leaves the no-book state shown.
    showBookState();
    fillRecentMenu();
}

// Enables or disables what depends on an open book. Check Book and Restore Backup are looked up by
// object name and skipped when absent.
void MainWindow::showBookState()
{
    const bool open = db.isOpen();
    sWgt_main->setEnabled(open);
    updateUndoActions();
    if (open) {
        session.showState(this);
        for (QAction *action : {actionFind, actionExport, actionBudget_Report})
            if (action)
                action->setEnabled(true);
        for (const char *name : {"actionCheck_Book", "actionRestore_Backup"}) {
            if (auto *action = findChild<QAction *>(QLatin1String(name)))
                action->setEnabled(true);
        }
        return;
    }
    // Without a book only New, Open, the style and help make sense.
    QList<QAction *> needBook = menuAccount->actions() + menuStructure->actions();
    needBook << actionImport << actionExport;
    if (menuBudget)
        needBook += menuBudget->actions();
    for (const char *name : {"actionCheck_Book", "actionRestore_Backup"}) {
        if (auto *action = findChild<QAction *>(QLatin1String(name)))
            needBook << action;
    }
    for (QAction *action : needBook) {
        // Separators are skipped; only real actions are switched off.
        if (!action->isSeparator())
            action->setEnabled(false);
    }
    tBtn_AddAcc->setEnabled(false);
    statusBar()->showMessage(tr("No book is open: create one with File > New or open one with File > Open."));
}
