// SPDX-License-Identifier: GPL-3.0-or-later
// the module the program loads when it first prints, checks for an update or speaks: its services
#include "platform/qtprinting.h"
#include "platform/qtspeech.h"
#include "platform/servicesmodule.h"
#if VANTRELL_UPDATE_CHECK
#include "update/qthttp.h"
#endif

#include <QObject>

class ServicesPlugin : public QObject, public ModuleServices
{
    Q_OBJECT
    Q_PLUGIN_METADATA(IID ModuleServices_iid)
    Q_INTERFACES(ModuleServices)
public:
    Printing &printing() override { return m_printing; }
    Http *http() override
    {
#if VANTRELL_UPDATE_CHECK
        return &m_http;
#else
        return nullptr;
#endif
    }
    Speech &speech() override
    {
        return m_speech;
    }

private:
    QtPrinting m_printing;
    QtSpeech m_speech;
#if VANTRELL_UPDATE_CHECK
    QtHttp m_http;
#endif
};

#include "servicesplugin.moc"
