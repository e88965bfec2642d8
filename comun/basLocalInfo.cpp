#include "comun/basLocalInfo.h"

#include "comun/ControlErrores.h"
#include "platform/settings/settings.h"

namespace corv::basLocalInfo {

void CargaConfiguracionRegional() { CargaConfiguracionRegional(QLocale::system()); }

void CargaConfiguracionRegional(const QLocale& localUsuario) {
    Procedimiento p(QStringLiteral("CargaConfiguracionRegional"), QStringLiteral("basLocalInfo"));
    p.paso = 1;
    if (!p.ejecutar([&] {
            QString decimal = localUsuario.decimalPoint();
            if (decimal.isEmpty()) decimal = QStringLiteral(".");
            settings::saveText(settings::kApp, settings::kSection, QStringLiteral("SeparadorDecimalOriginal"), decimal);
        }))
        return;
    p.paso = 2;
    p.ejecutar([&] {
        QString miles = localUsuario.groupSeparator();
        if (miles.isEmpty()) miles = QStringLiteral(",");
        settings::saveText(settings::kApp, settings::kSection, QStringLiteral("SeparadorMilesOriginal"), miles);
    });
}

void DescargaConfiguracionRegional() {}

}  // namespace corv::basLocalInfo
