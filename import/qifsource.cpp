#include "import/bankreading.h"

std::unique_ptr<ImportSource> BankReading::openQif(const QString &)
{
    return refused(BankImport::tr("QIF files cannot be read yet."));
}
