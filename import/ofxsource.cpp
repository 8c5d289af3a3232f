#include "import/bankreading.h"

std::unique_ptr<ImportSource> BankReading::openOfx(const QString &)
{
    return refused(BankImport::tr("OFX files cannot be read yet."));
}
