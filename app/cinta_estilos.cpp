// The ribbon's visual styles and font sizes. Each style is a style sheet of the program's
// own, made from its colours; "System" leaves the desktop's look. The style is not stored:
// every start begins with "Office 2010 Silver".
#include "app/cinta.h"
#include "platform/ribbon/ribbon.h"

namespace corv::cinta {
namespace {

struct Colores {
    int id;
    const char* titulo;
    bool botonSoloTexto;
    const char* fondo;    // the ribbon
    const char* pestana;  // the selected tab and the group frames
    const char* borde;
    const char* resalte;  // a control under the pointer
    const char* sistema;  // the "Archivo" button
    const char* texto;
};

// In the order of the "Estilos" popup: "System" last although its id lies between.
const Colores kEstilos[] = {
    {2890, "Office 2007 Blue", false, "#dbe7f7", "#bfd4ef", "#8db2e3", "#ffe8a6", "#2a5f9e", "#15428b"},
    {2891, "Office 2007 Silver", false, "#eceef1", "#d9dde3", "#a5acb5", "#ffe8a6", "#6e7a88", "#333333"},
    {2892, "Office 2007 Black", false, "#535353", "#3b3b3b", "#2a2a2a", "#ffd36a", "#1e1e1e", "#ffffff"},
    {2893, "Office 2007 Aqua", false, "#dff1f5", "#c2e3ea", "#7fbccb", "#ffe8a6", "#2b7f93", "#0f4c5c"},
    {2894, "Windows 7 Scenic", true, "#f5f8fc", "#dce6f4", "#a0b3cc", "#cde4f7", "#1d5d9b", "#1e395b"},
    {2895, "Office 2010 Blue", true, "#dfe9f5", "#c9daf0", "#9fb8d9", "#fce39a", "#2c5ea8", "#1e395b"},
    {2896, "Office 2010 Silver", true, "#f3f4f6", "#e3e6ea", "#b6bcc6", "#fce39a", "#5c6b7c", "#3b3b3b"},
    {2897, "Office 2010 Black", true, "#6d6d6d", "#4f4f4f", "#333333", "#fce39a", "#262626", "#f2f2f2"},
    {2899, "Office 2013", true, "#ffffff", "#f3f3f3", "#d4d4d4", "#cde6f7", "#2b579a", "#444444"},
    {2900, "VisualStudio 2015 Blue", true, "#cfd6e5", "#bcc7d8", "#8e9bbc", "#fff29d", "#293955", "#1e1e1e"},
    {2901, "VisualStudio 2015 Dark", true, "#2d2d30", "#3e3e42", "#555555", "#3e3e40", "#007acc", "#f1f1f1"},
    {2902, "VisualStudio 2015 Light", true, "#eeeef2", "#f5f5f5", "#cccedb", "#c9def5", "#007acc", "#1e1e1e"},
    {2898, "System", false, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr},
};

const Colores* buscar(int id) {
    for (const Colores& c : kEstilos)
        if (c.id == id) return &c;
    return nullptr;
}

}  // namespace

QList<Estilo> Estilos() {
    QList<Estilo> l;
    for (const Colores& c : kEstilos) l.append({c.id, c.titulo, c.botonSoloTexto});
    return l;
}

QString HojaEstilo(int id) {
    const Colores* c = buscar(id);
    if (!c || !c->fondo) return {};
    return QStringLiteral(
               "#CommandBars, #cintaContenido { background: %1; color: %6; }\n"
               "#cintaContenido QLabel, #cintaContenido QToolButton { color: %6; }\n"
               "QTabBar#pestanas::tab { background: transparent; color: %6; padding: 3px 10px; }\n"
               "QTabBar#pestanas::tab:selected { background: %2; border: 1px solid %3; border-bottom: none; }\n"
               "#cintaContenido QFrame[objectName^=\"grupo\"] { background: %2; border: 1px solid %3; "
               "border-radius: 3px; }\n"
               "#cintaContenido QToolButton:hover { background: %4; border: 1px solid %3; border-radius: 2px; }\n"
               "QToolButton#botonSistema { background: %5; color: #ffffff; padding: 3px 12px; }\n")
        .arg(QLatin1String(c->fondo), QLatin1String(c->pestana), QLatin1String(c->borde), QLatin1String(c->resalte),
             QLatin1String(c->sistema), QLatin1String(c->texto));
}

void SetStyle(int id) {
    g_iEstiloActual = id;
    const Colores* c = buscar(id);
    ribbon::Ribbon* cinta = ObtenerCinta();
    if (!c || !cinta) return;
    cinta->setVisualStyle(id);
    cinta->setStyleSheet(HojaEstilo(id));
    cinta->systemMenu().setCaptionOnly(c->botonSoloTexto);
}

void AplicarFuente(int id) {
    ribbon::Ribbon* cinta = ObtenerCinta();
    if (!cinta || id < 32883 || id > 32886) return;
    cinta->setFontHeight(m_iTamanoFuente[id - 32883]);
    // The chosen size carries the dot of its radio button.
    for (int f = 32883; f <= 32886; ++f)
        if (ribbon::Control* c = cinta->findControl(ribbon::ControlType::RadioButton, f, false)) c->setChecked(f == id);
}

}  // namespace corv::cinta
