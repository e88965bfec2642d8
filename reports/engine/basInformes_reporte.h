#pragma once
// The report page Reporte.htm and the dispatcher that writes it: the head and the common
// header (farm, owner, title, dates, logo and heading), then the body of the report family
// registered for the run's (kind, subject), then the end of the page.
//
// Kinds: 1 time intervals, 2 productivity classes, 3 and 7 parities (the same family),
// 5 breed-percentage classes (also the sire reports), 6 milk sales by time, 8 climate by
// time, 9 drone analyses by time, 10 custom reports. Subjects: 1 population,
// 2 reproduction, 3 milk, 4 meat; with kind 1 also 5 OPU and in-vitro production and
// 6 heat, service and conception.
#include <QFile>
#include <QString>
#include <functional>
#include <memory>

#include "comun/ParametrosInforme.h"

namespace corv {

// The page being written: UTF-8, each line ended by CR LF. Opening empties the file; the
// file is closed when the writer goes, whatever path the run took.
class EscritorReporte {
public:
    // Fails with corv::Error 3043 when the file cannot be opened for writing.
    explicit EscritorReporte(const QString& ruta);
    // Opens a finished page to add to it: its closing lines (</BODY>, </HTML>) are taken
    // off, and what is written next goes before the end the caller writes again. A file
    // that is missing or holds no finished page fails with 3043.
    static std::unique_ptr<EscritorReporte> Continuar(const QString& ruta);
    ~EscritorReporte();
    EscritorReporte(const EscritorReporte&) = delete;
    EscritorReporte& operator=(const EscritorReporte&) = delete;

    // Writes the text as one line. Fails with 3043 when the write fails.
    void linea(const QString& texto);
    void cerrar();
    bool abierto() const { return archivo_.isOpen(); }
    const QString& ruta() const { return ruta_; }

private:
    EscritorReporte() = default;
    QString ruta_;
    QFile archivo_;
};

namespace basInformes {

// A report family: writes the body of its report into the open page. Kind-2 families also
// fill the productivity rows before the dispatcher takes the subject's first row.
struct FamiliaInforme {
    std::function<void(EscritorReporte&)> escribir;
    std::function<void(qint16 sujeto)> preparar;
};

// The family of a (kind, subject); kinds 3 and 7 share theirs. Registering again replaces.
void RegistrarFamilia(qint16 tipo, qint16 sujeto, FamiliaInforme familia);
void OlvidarFamilia(qint16 tipo, qint16 sujeto);
bool FamiliaRegistrada(qint16 tipo, qint16 sujeto);

// The report page in the data folder.
QString RutaReporte();

// Writes the whole page for the run's parameters (g_parametrosInforme) and the criteria
// in Filtro. A pair without a family writes the head, the header and the end alone.
// With `capituloAnterior` (a custom report's later chapter) the page that an earlier
// chapter of the same report wrote is kept and this chapter's body is added to it; without
// such a page the whole page is written.
void GenerarReporte(qint16 tipo, qint16 sujeto, bool capituloAnterior = false);

// The "Fecha de período" text of the header: breed-class, sire and parity runs from the
// initial date to the final date, custom reports the final date alone, every other kind
// the span of its columns.
QString TextoPeriodo(qint16 tipo, const ParametrosInforme& p);
// The logo's image tag: only an existing local image file, as an escaped file address;
// empty otherwise. A relative path is taken in the program folder.
QString EtiquetaLogo(const QString& ubicacion);

}  // namespace basInformes
}  // namespace corv
