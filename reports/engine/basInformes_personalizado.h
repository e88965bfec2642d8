#pragma once
// The printers of the custom reports: the values the designer computed into
// InformePorTiempoPersonalizado, one row per (saved filter, field, operation), written as
// a table whose value cells open the sub-listing behind them when clicked.
namespace corv {
class EscritorReporte;
}

namespace corv::basInformes {

// One value column per time period (at most 12), headed by the period's last day.
void ImprimirPersonalizadoPorTiempo(EscritorReporte& w);
// One value column per category of CategoriasPersonalizado (at most 50).
void ImprimirPersonalizadoCategorico(EscritorReporte& w);

}  // namespace corv::basInformes
