#include "dialogs/categorypicker.h"

#include <QComboBox>
#include <QCompleter>
#include <QFocusEvent>
#include <QIdentityProxyModel>
#include <QLineEdit>

namespace {

const int nameRole = Qt::UserRole + 40;

bool isMember(const QString &entry)
{
    return entry.size() > 1 && entry.at(1).isSpace();
}

// The combo's own entries, shown by their labels and matched by their plain
// names; rows are the combo's rows.
class NameModel : public QIdentityProxyModel
{
public:
    NameModel(QComboBox *box)
        : QIdentityProxyModel(box)
        , box(box)
    {
        setSourceModel(box->model());
    }

    QVariant data(const QModelIndex &index, int role) const override
    {
        if (index.isValid() && index.column() == 0) {
            if (role == nameRole)
                return CategoryPicker::plainName(box->itemText(index.row()));
            if (role == Qt::DisplayRole || role == Qt::EditRole)
                return CategoryPicker::label(box, index.row());
        }
        return QIdentityProxyModel::data(index, role);
    }

private:
    QComboBox *box;
};

// A chosen completion puts the entry's own text into the editor, so that
// the editor and the selected entry agree.
class EntryCompleter : public QCompleter
{
public:
    EntryCompleter(QAbstractItemModel *model, QComboBox *box)
        : QCompleter(model, box)
        , box(box)
    {
    }

    QString pathFromIndex(const QModelIndex &index) const override
    {
        return box->itemText(index.row());
    }

private:
    QComboBox *box;
};

} // namespace

CategoryPicker::CategoryPicker(QComboBox *combo)
    : QObject(combo)
    , box(combo)
{
    box->setEditable(true);
    box->setInsertPolicy(QComboBox::NoInsert);
    auto *model = new NameModel(box);
    names = new EntryCompleter(model, box);
    names->setCompletionRole(nameRole);
    names->setCaseSensitivity(Qt::CaseInsensitive);
    names->setFilterMode(Qt::MatchContains);
    names->setCompletionMode(QCompleter::PopupCompletion);
    names->setModelSorting(QCompleter::UnsortedModel);
    box->setCompleter(names);
    // A name typed whole is taken on leaving the field, so that the fields
    // that depend on the category follow at once.
    box->installEventFilter(this);
    // Connected after the combo's own handler, which may pick an entry by
    // its text: two entries can have the same text, the row is exact.
    connect(names, qOverload<const QModelIndex &>(&QCompleter::activated), this, [this](const QModelIndex &index) {
        const auto *proxy = qobject_cast<const QAbstractProxyModel *>(names->completionModel());
        const QModelIndex row = proxy ? proxy->mapToSource(index) : QModelIndex();
        if (row.isValid())
            box->setCurrentIndex(row.row());
    });
}

bool CategoryPicker::eventFilter(QObject *watched, QEvent *event)
{
    if (watched == box && event->type() == QEvent::FocusOut
        && static_cast<QFocusEvent *>(event)->reason() != Qt::PopupFocusReason)
        settle();
    return QObject::eventFilter(watched, event);
}

QString CategoryPicker::plainName(const QString &entry)
{
    QString name = entry;
    if (name.startsWith(QLatin1Char('+')) || name.startsWith(QLatin1Char('-')))
        name.remove(0, 1);
    return name.trimmed();
}

QString CategoryPicker::label(const QComboBox *box, int row)
{
    const QString entry = box->itemText(row);
    const QString name = plainName(entry);
    bool shared = false;
    for (int i = 0; i < box->count() && !shared; ++i)
        shared = i != row && plainName(box->itemText(i)).compare(name, Qt::CaseInsensitive) == 0;
    if (!shared)
        return name;
    if (isMember(entry)) {
        for (int i = row - 1; i >= 0; --i) {
            if (!isMember(box->itemText(i)))
                return tr("%1 (%2)").arg(name, plainName(box->itemText(i)));
        }
    }
    return entry.startsWith(QLatin1Char('+')) ? tr("%1 (income)").arg(name) : tr("%1 (expense)").arg(name);
}

QString CategoryPicker::typedText() const
{
    return box->currentText().trimmed();
}

CategoryPicker::Typed CategoryPicker::settle()
{
    const QString typed = box->currentText();
    if (box->currentIndex() >= 0 && typed == box->itemText(box->currentIndex()))
        return Typed::Chosen;
    int found = -1;
    for (int i = 0; i < box->count(); ++i) {
        const QString entry = box->itemText(i);
        if (entry.compare(typed, Qt::CaseInsensitive) != 0
            && plainName(entry).compare(typed.trimmed(), Qt::CaseInsensitive) != 0
            && label(box, i).compare(typed.trimmed(), Qt::CaseInsensitive) != 0)
            continue;
        if (found >= 0)
            return Typed::Ambiguous;
        found = i;
    }
    if (found < 0)
        return Typed::Unknown;
    box->setCurrentIndex(found);
    // The same entry selected again leaves the editor as it was.
    box->setEditText(box->itemText(found));
    return Typed::Chosen;
}
