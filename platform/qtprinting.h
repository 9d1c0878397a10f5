// the print dialog: Qt's, over a printer that draws in points
#pragma once

#include "platform/services.h"

class QtPrinting : public Printing
{
public:
    std::unique_ptr<Graphics> OpenPrinterDialog(const QString &documentName,
                                                QString *error = nullptr,
                                                PrintJobControl *control = nullptr) override;
};
