#include "import/bankreading.h"

std::unique_ptr<ImportSource> BankReading::openCsv(const QString &, const CsvLayout &, const CsvMapping &)
{
    return refused(BankImport::tr("CSV files cannot be read yet."));
}

CsvLayout BankFiles::sniffCsv(const QString &)
{
    return {};
}
