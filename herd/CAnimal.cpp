// The animal record: creation, the properties' rules and the load from a row.
#include "herd/CAnimal.h"

#include "comun/ControlErrores.h"
#include "comun/Globales.h"
#include "comun/basFunciones_registros.h"
#include "herd/CIdentificacion.h"
#include "herd/GlobalesAnimal.h"
#include "platform/core/conv.h"

namespace corv {

namespace {

const QString kObjeto = QStringLiteral("CAnimal");

QString fechaTexto(const QDate& d) { return d.isValid() ? conv::formatDate(d, QStringLiteral("dd/mm/yyyy")) : QString(); }

// A date typed or kept as text; "" and text that is not a date give no date.
QDate fechaDeTexto(const QString& texto) {
    const QString t = texto.trimmed();
    if (t.isEmpty()) return {};
    if (auto d = conv::fromIso(t)) return *d;
    if (auto d = conv::parseDate(t)) return *d;
    return {};
}

QString textoDeColumna(const QVariant& v) {
    if (!v.isValid()) return {};
    if (v.typeId() == QMetaType::Double) return conv::numberToText(v.toDouble());
    return v.toString();
}

Error nulo() { return Error(nerr::InvalidUseOfNull, QStringLiteral("Uso no válido de Null")); }

// The catalogue look-ups of the code properties read the open farm, by fixed names only.
double idDe(SqlFijo campoId, SqlFijo tabla, SqlFijo campoTexto, const QString& texto) {
    return basFunciones::HallarIdTipo(campoId, tabla, campoTexto, texto);
}
QString descripcionDe(SqlFijo campoTexto, SqlFijo tabla, SqlFijo campoId, qint32 id) {
    return basFunciones::HallarDescripcion(campoTexto, tabla, campoId, id);
}
qint32 entero(double v) { return conv::toInt(QVariant(v)); }

}  // namespace

// ---- Creation ---------------------------------------------------------------------------

CAnimal::CAnimal() { Inicializar(); }

void CAnimal::Inicializar() {
    base_ = g_dbFinca;
    valoresIniciales();
    g_estadoAnimal.bNuevoAnimal = true;
}

void CAnimal::valoresIniciales() {
    asignados_.reset();
    m_MensajeError.clear();
    m_FechaSalidaTemp = QDate();
    m_IDAnimal = -1;
    m_EsNuevoAnimal = true;
    m_iPaso = -1;
    m_bGrabado = false;

    m_Madre.clear();
    m_Familia.clear();
    m_Padre.clear();
    m_NombreAnimal.clear();
    m_NombreAlternoAnimal.clear();
    m_Sexo = false;
    m_EsPajilla = false;
    m_FechaNacimiento = QDate();
    m_FechaRegistro = QDate();
    m_ValorIngreso = -1;
    m_ValorActual = -1;
    m_ValorSalida = -1;
    m_idMotivoIngreso = -1;
    m_Presente = true;
    m_FechaIngresoGranja = QDate::currentDate();
    m_IDMotivoSalida = -1;
    m_FechaSalidaGranja = QDate();
    m_NumeroRegistro.clear();
    m_NumeroSiniiga.clear();
    m_FechaIngresoSistema = QDate();
    m_Puntaje.clear();
    m_IDPadre = -1;
    m_IDMadre = -1;
    m_idTipoConcepcion = -1;
    m_idTipoServicio = -1;
    m_RegistradoPorAsociacion = false;
    m_idTipoDestete = -1;
    m_Tatuaje.clear();
    m_NombreFamiliar.clear();
    m_CertificadoADN.clear();
    m_idTipoLocalizacionTatuaje = -1;
    m_LocalizacionFierro.clear();
    m_idTipoCuerno = -1;
    m_idTipoLocalizacionFierro = -1;
    m_idTipoNariz = -1;
    m_idTipoColorLM = -1;
    m_idTipoColorAN = -1;
    m_idTipoColorBN = -1;
    m_idTipoNacimiento = -1;
    m_DespigmentacionHocico = false;
    m_DespigmentacionOjos = false;
    m_DespigmentacionEntrepierna = false;
    m_DespigmentacionVientre = false;
    m_idPosicionPrefijo = -1;
    m_IdPosConsLetra = -1;
    m_idPosicIdentif = -1;
    m_Comentarios.clear();
    m_Criador.clear();
    m_TatuajeOD.clear();
    m_TatuajeOI.clear();
    m_TieneCuernos = false;
    m_Color.clear();
    m_NumeroAsociacionPadre.clear();
    m_NumeroAsociacionMadre.clear();
    m_EsReproductor = false;
    m_EsEmbrion = false;
    m_IdMadreReceptora = -1;
    m_EdadEmbrion.clear();
    m_EsCastrado = false;
    m_IdTipoParto = -1;
    m_Microchip.clear();
    m_NumeroParto.clear();
    m_FechaParto = QDate();
    m_FechaCastrado = QDate();
    m_FechaDestete = QDate();
    m_FechaEntrada = QDate::currentDate();
    m_FechaUltimaValorizacion = QDate();
    m_GuidAnimalOrigen.clear();
    m_IDRaza = {-1, -1, -1, -1};
    m_Num = {0, 0, 0, 0};
    m_Den = {0, 0, 0, 0};
    m_PorcentajeRaza = {-1, -1, -1, -1};
}

db::Database& CAnimal::base() const {
    if (!base_ || !base_->isOpen()) throw objetoNoEstablecido();
    return *base_;
}

std::size_t CAnimal::slot(int n) {
    if (n < 1 || n > 4) throw Error(9, QStringLiteral("Subíndice fuera del intervalo"));
    return static_cast<std::size_t>(n - 1);
}

template <class F>
bool CAnimal::setterConControl(const char* procedimiento, F&& f) {
    Procedimiento p(QString::fromLatin1(procedimiento), kObjeto);
    p.paso = m_iPaso;
    return p.ejecutar([&] {
        try {
            f();
        } catch (const Error& e) {
            m_MensajeError = QString::number(e.numero()) + QStringLiteral("-") + e.descripcion();
            throw;
        }
    });
}

// ---- Dates as text ------------------------------------------------------------------------

QString CAnimal::sFechaRegistro() const { return fechaTexto(m_FechaRegistro); }
void CAnimal::setSFechaRegistro(const QString& texto) {
    m_FechaRegistro = fechaDeTexto(texto);
    asigna(Campo::FechaRegistro);
}
QString CAnimal::sFechaSalidaGranja() const { return fechaTexto(m_FechaSalidaGranja); }
void CAnimal::setSFechaSalidaGranja(const QString& texto) {
    m_FechaSalidaGranja = fechaDeTexto(texto);
    asigna(Campo::FechaSalidaGranja);
}
void CAnimal::setSIngresoSistema(const QString& texto) {
    m_FechaIngresoSistema = fechaDeTexto(texto);
    asigna(Campo::FechaIngresoSistema);
}
void CAnimal::setSFechaDestete(const QString& texto) {
    m_FechaDestete = fechaDeTexto(texto);
    asigna(Campo::FechaDestete);
}

// ---- Entry reason and weaning type (the object's database) ---------------------------------

QString CAnimal::MotivoIngreso() const {
    const QVariant v = base().scalar(
        QStringLiteral("SELECT NombreMotivo FROM ListaMotivosEntrada WHERE IDMotivoEntrada = ?"), {m_idMotivoIngreso});
    return v.isValid() ? v.toString() : QString();
}
void CAnimal::setMotivoIngreso(const QString& texto) {
    const QVariant v = base().scalar(
        QStringLiteral("SELECT IDMotivoEntrada FROM ListaMotivosEntrada WHERE NombreMotivo = ?"), {texto});
    m_idMotivoIngreso = v.isValid() ? v.toInt() : -1;
    asigna(Campo::idMotivoIngreso);
}

QString CAnimal::TipoDestete() const {
    const QVariant v = base().scalar(QStringLiteral("SELECT TipoDestete FROM TipoDestete WHERE idTipoDestete = ?"),
                                     {m_idTipoDestete});
    return v.isValid() ? v.toString() : QStringLiteral("-1");
}
void CAnimal::setTipoDestete(const QString& texto) {
    const QVariant v =
        base().scalar(QStringLiteral("SELECT idTipoDestete FROM TipoDestete WHERE TipoDestete = ?"), {texto});
    m_idTipoDestete = v.isValid() ? v.toInt() : -1;
    asigna(Campo::idTipoDestete);
}

// ---- Flags from texts -------------------------------------------------------------------------

void CAnimal::setPureza1(const QString& texto) {
    double num = 0, den = 0;
    if (texto.isEmpty()) {
        num = 1;
        den = 1;
    } else if (texto.contains(QLatin1Char('/'))) {
        const QStringList partes = texto.split(QLatin1Char('/'));
        num = conv::toNumber(partes.at(0));
        den = conv::toNumber(partes.at(1));
    }
    m_Num[0] = num;
    m_Den[0] = den;
    asigna(Campo::Raza);
}

void CAnimal::setPresenteHF(const QString& texto) {
    m_Presente = texto == QLatin1String("P");
    asigna(Campo::Presente);
}
void CAnimal::setPresenteLM(const QString& texto) {
    const QString t = texto.toUpper();
    m_Presente = t == QLatin1String("P") || t == QLatin1String("PRESENTE");
    asigna(Campo::Presente);
}

QString CAnimal::RegistradoPorAsociacionSINO() const {
    return m_RegistradoPorAsociacion ? QStringLiteral("SI") : QStringLiteral("NO");
}
void CAnimal::setRegistradoPorAsociacionSINO(const QString& texto) {
    const QString t = texto.toUpper();
    m_RegistradoPorAsociacion = t == QLatin1String("SI") || t == QLatin1String("S");
    asigna(Campo::RegistradoPorAsociacion);
}

namespace {
QString siNo(bool v) { return v ? QStringLiteral("SI") : QStringLiteral("NO"); }
bool esSi(const QString& t) { return t.toUpper() == QLatin1String("SI"); }
}  // namespace

QString CAnimal::DespigmentacionHocicoSINO() const { return siNo(m_DespigmentacionHocico); }
void CAnimal::setDespigmentacionHocicoSINO(const QString& texto) { setDespigmentacionHocico(esSi(texto)); }
QString CAnimal::DespigmentacionOjosSINO() const { return siNo(m_DespigmentacionOjos); }
void CAnimal::setDespigmentacionOjosSINO(const QString& texto) { setDespigmentacionOjos(esSi(texto)); }
QString CAnimal::DespigmentacionEntrepiernaSINO() const { return siNo(m_DespigmentacionEntrepierna); }
void CAnimal::setDespigmentacionEntrepiernaSINO(const QString& texto) { setDespigmentacionEntrepierna(esSi(texto)); }
QString CAnimal::DespigmentacionVientreSINO() const { return siNo(m_DespigmentacionVientre); }
void CAnimal::setDespigmentacionVientreSINO(const QString& texto) { setDespigmentacionVientre(esSi(texto)); }

void CAnimal::setCuernos(const QString& texto) {
    const QString t = texto.toUpper();
    setTieneCuernos(!(t == QLatin1String("NO") || t == QLatin1String("N")));
}

// ---- Codes and catalogues (the open farm) -------------------------------------------------

QString CAnimal::TipoConcepcion() const {
    return descripcionDe("TipoConcepcion", "TipoConcepcion", "IDTipoConcepcion", m_idTipoConcepcion);
}
void CAnimal::setTipoConcepcion(const QString& texto) {
    setterConControl("TipoConcepcion", [&] {
        const QString t = texto.toUpper();
        QString codigo;
        if (t == QLatin1String("MONTA NATURAL"))
            codigo = QStringLiteral("MN");
        else if (t == QStringLiteral("INSEMINACIÓN ARTIFICIAL") || t == QLatin1String("INSEMINACION ARTIFICIAL"))
            codigo = QStringLiteral("IA");
        else if (t == QLatin1String("TRANSPLANTE DE EMBRIONES") || t == QLatin1String("TRANSFERENCIA DE EMBRIONES") ||
                 t == QLatin1String("TRANSPLANTE EMBRIONES") || t == QLatin1String("TRANSFERENCIA EMBRIONES"))
            codigo = QStringLiteral("TE");
        else if (t == QLatin1String("FERTILIZACION IN VITRO") || t == QStringLiteral("FERTILIZACIÓN IN VITRO"))
            codigo = QStringLiteral("FIV");
        else if (t == QLatin1String("NO ESPECIFICADO") || t == QLatin1String("NO DETERMINADO"))
            codigo = QStringLiteral("ND");
        m_idTipoConcepcion =
            codigo.isEmpty() ? -1 : entero(idDe("IDTipoConcepcion", "TipoConcepcion", "TipoConcepcion", codigo));
        asigna(Campo::idTipoConcepcion);
    });
}

QString CAnimal::TipoServicio() const {
    return descripcionDe("Descripcion", "TipoServicio", "idTipoServicio", m_idTipoServicio);
}
void CAnimal::setTipoServicio(const QString& texto) {
    setterConControl("TipoServicio", [&] {
        const QString t = texto.toUpper();
        QString descripcion;
        if (t == QLatin1String("TRANSFERENCIA DE EMBRIONES") || t == QLatin1String("TRANSPLANTE EMBRIONES") ||
            t == QLatin1String("TRANSFERENCIA EMBRIONES") || t == QLatin1String("TE"))
            descripcion = QStringLiteral("TRANSPLANTE DE EMBRIONES");
        else if (t == QLatin1String("MN"))
            descripcion = QStringLiteral("MONTA NATURAL");
        else if (t == QLatin1String("IA"))
            descripcion = QStringLiteral("INSEMINACIÓN ARTIFICIAL");
        else if (t == QLatin1String("EM"))
            descripcion = QStringLiteral("EMPADRE MÚLTIPLE");
        else if (t == QLatin1String("NE"))
            descripcion = QStringLiteral("NO ESPECIFICADO");
        m_idTipoServicio =
            descripcion.isEmpty() ? -1 : entero(idDe("idTipoServicio", "TipoServicio", "Descripcion", descripcion));
        asigna(Campo::idTipoServicio);
    });
}

QString CAnimal::TipoLocalizacionTatuaje() const {
    return descripcionDe("Descripcion", "TipoLocalizacionTatuaje", "IDTipoLocalizacionTatuaje",
                         m_idTipoLocalizacionTatuaje);
}
void CAnimal::setTipoLocalizacionTatuaje(const QString& texto) {
    setterConControl("TipoLocalizacionTatuaje", [&] {
        const QString t = texto.toUpper();
        QString descripcion = QStringLiteral("OTRO");
        if (t == QLatin1String("OREJA DERECHA") || t == QLatin1String("D") || t == QLatin1String("OD") ||
            t == QLatin1String("O.D."))
            descripcion = QStringLiteral("OREJA DERECHA");
        else if (t == QLatin1String("OREJA IZQUIERDA") || t == QLatin1String("I") || t == QLatin1String("OI") ||
                 t == QLatin1String("O.I."))
            descripcion = QStringLiteral("OREJA IZQUIERDA");
        m_idTipoLocalizacionTatuaje =
            entero(idDe("IDTipoLocalizacionTatuaje", "TipoLocalizacionTatuaje", "Descripcion", descripcion));
        asigna(Campo::idTipoLocalizacionTatuaje);
    });
}

QString CAnimal::TipoLocalizacionTatuajeAN() const {
    return descripcionDe("Descripcion", "TipoLocalizacionTatuajeAN", "IDTipoLocalizacionTatuaje",
                         m_idTipoLocalizacionTatuaje);
}
void CAnimal::setTipoLocalizacionTatuajeAN(const QString& sigla) {
    m_idTipoLocalizacionTatuaje = entero(idDe("IDTipoLocalizacionTatuaje", "TipoLocalizacionTatuajeAN", "Sigla", sigla));
    asigna(Campo::idTipoLocalizacionTatuaje);
}

QString CAnimal::TipoColorAN() const { return m_Color; }
void CAnimal::setTipoColorAN(const QString& sigla) {
    if (sigla.isEmpty()) return;
    const qint32 id = entero(idDe("IDTipoColor", "TipoColorAN", "Sigla", sigla));
    m_Color = descripcionDe("Descripcion", "TipoColorAN", "IDTipoColor", id);
    asigna(Campo::Color);
}

QString CAnimal::TipoLocalizacionFierroAN() const {
    return descripcionDe("Descripcion", "TipoLocalizacionFierroAN", "IDTipoLocalizacionFierro",
                         m_idTipoLocalizacionFierro);
}
void CAnimal::setTipoLocalizacionFierroAN(const QString& sigla) {
    m_idTipoLocalizacionFierro = entero(idDe("IDTipoLocalizacionFierro", "TipoLocalizacionFierroAN", "Sigla", sigla));
    asigna(Campo::idTipoLocalizacionFierro);
}

QString CAnimal::TipoLocalizacionFierro() const {
    return descripcionDe("Descripcion", "TipoLocalizacionFierro", "IDTipoLocalizacionFierro",
                         m_idTipoLocalizacionFierro);
}
void CAnimal::setTipoLocalizacionFierro(const QString& descripcion) {
    setterConControl("TipoLocalizacionFierro", [&] {
        m_idTipoLocalizacionFierro =
            entero(idDe("IDTipoLocalizacionFierro", "TipoLocalizacionFierro", "Descripcion", descripcion));
        asigna(Campo::idTipoLocalizacionFierro);
    });
}

QString CAnimal::TipoCuerno() const {
    return descripcionDe("Descripcion", "TipoCuerno", "IDTipoCuerno", m_idTipoCuerno);
}
void CAnimal::setTipoCuerno(const QString& texto) {
    setterConControl("TipoCuerno", [&] {
        const QString t = texto.toUpper();
        QString descripcion = texto;
        if (t == QLatin1String("SI") || t == QLatin1String("C"))
            descripcion = QStringLiteral("CON CUERNOS");
        else if (t == QLatin1String("NO") || t == QLatin1String("PP"))
            descripcion = QStringLiteral("SIN CUERNOS");
        else if (t == QLatin1String("D"))
            descripcion = QStringLiteral("DESCORNADO");
        else if (t == QLatin1String("FALSO") || t == QLatin1String("PC"))
            descripcion = QStringLiteral("CUERNO FALSO");
        m_idTipoCuerno = entero(idDe("IDTipoCuerno", "TipoCuerno", "Descripcion", descripcion));
        asigna(Campo::idTipoCuerno);
    });
}

QString CAnimal::TipoCuernoHF() const {
    return descripcionDe("Descripcion", "TipoCuernoHF", "IDTipoCuerno", m_idTipoCuerno);
}
void CAnimal::setTipoCuernoHF(const QString& sigla) {
    m_idTipoCuerno = entero(idDe("IDTipoCuerno", "TipoCuernoHF", "Sigla", sigla));
    asigna(Campo::idTipoCuerno);
}
QString CAnimal::TipoCuernoAN() const {
    return descripcionDe("Descripcion", "TipoCuernoAN", "IDTipoCuerno", m_idTipoCuerno);
}
void CAnimal::setTipoCuernoAN(const QString& sigla) {
    m_idTipoCuerno = entero(idDe("IDTipoCuerno", "TipoCuernoAN", "Sigla", sigla));
    asigna(Campo::idTipoCuerno);
}

QString CAnimal::TipoNarizAN() const { return descripcionDe("Descripcion", "TipoNarizAN", "IDTipoNariz", m_idTipoNariz); }
void CAnimal::setTipoNarizAN(const QString& sigla) {
    m_idTipoNariz = entero(idDe("IDTipoNariz", "TipoNarizAN", "Sigla", sigla));
    asigna(Campo::idTipoNariz);
}
QString CAnimal::TipoNariz() const { return descripcionDe("Descripcion", "TipoNariz", "IDTipoNariz", m_idTipoNariz); }
void CAnimal::setTipoNariz(const QString& descripcion) {
    m_idTipoNariz = entero(idDe("IDTipoNariz", "TipoNariz", "Descripcion", descripcion));
    asigna(Campo::idTipoNariz);
}

QString CAnimal::TipoColorLM() const {
    return descripcionDe("Descripcion", "TipoColorLM", "IDTipoColorLM", m_idTipoColorLM);
}
void CAnimal::setTipoColorLM(const QString& descripcion) {
    m_idTipoColorLM = entero(idDe("IDTipoColorLM", "TipoColorLM", "Descripcion", descripcion));
    asigna(Campo::idTipoColorLM);
}
QString CAnimal::TipoColorBN() const {
    return descripcionDe("Descripcion", "TipoColorBN", "IDTipoColorBN", m_idTipoColorBN);
}
void CAnimal::setTipoColorBN(const QString& descripcion) {
    m_idTipoColorBN = entero(idDe("IDTipoColorBN", "TipoColorBN", "Descripcion", descripcion));
    asigna(Campo::idTipoColorBN);
}

QString CAnimal::TipoNacimiento() const {
    return descripcionDe("Descripcion", "TipoNacimiento", "IDTipoNacimiento", m_idTipoNacimiento);
}
void CAnimal::setTipoNacimiento(const QString& codigo) {
    const QString t = codigo.toUpper();
    qint32 id = 6;
    if (t == QLatin1String("ND") || t == QLatin1String("S"))
        id = 1;
    else if (t == QLatin1String("GH"))
        id = 2;
    else if (t == QLatin1String("GM"))
        id = 3;
    else if (t == QLatin1String("GDS"))
        id = 4;
    else if (t == QLatin1String("MU") || t == QLatin1String("M"))
        id = 5;
    m_idTipoNacimiento = id;
    asigna(Campo::idTipoNacimiento);
}

QString CAnimal::TipoPartoAN() const { return descripcionDe("Descripcion", "TipoPartoAN", "IDTipoParto", m_IdTipoParto); }
void CAnimal::setTipoPartoAN(const QString& sigla) {
    m_IdTipoParto = entero(idDe("IDTipoParto", "TipoPartoAN", "Sigla", sigla));
    asigna(Campo::IdTipoParto);
}
QString CAnimal::TipoParto() const { return descripcionDe("Descripcion", "TipoParto", "idTipoParto", m_IdTipoParto); }
void CAnimal::setTipoParto(const QString& descripcion) {
    m_IdTipoParto = entero(idDe("idTipoParto", "TipoParto", "Descripcion", descripcion));
    asigna(Campo::IdTipoParto);
}

// ---- Breeds (the object's database) --------------------------------------------------------

QString CAnimal::RazaPrefijo(int n) const {
    const QVariant v =
        base().scalar(QStringLiteral("SELECT prefijo FROM prefijo WHERE idraza = ?"), {m_IDRaza.at(slot(n))});
    return v.isValid() ? v.toString() : QString();
}
void CAnimal::setRazaPrefijo(int n, const QString& prefijo) {
    auto fijar = [&] {
        const QVariant v = base().scalar(QStringLiteral("SELECT idraza FROM prefijo WHERE ucase(prefijo) = ?"),
                                         {prefijo.toUpper()});
        m_IDRaza.at(slot(n)) = v.isValid() ? v.toInt() : -1;
        asigna(Campo::Raza);
    };
    if (n == 1)
        setterConControl("RazaPrefijo1", fijar);
    else
        fijar();
}

QString CAnimal::Raza(int n) const {
    const QVariant v =
        base().scalar(QStringLiteral("SELECT Nombre FROM Razas WHERE IDRaza = ?"), {m_IDRaza.at(slot(n))});
    return v.isValid() ? v.toString() : QString();
}
void CAnimal::setRaza(int n, const QString& texto) {
    const QVariant v = base().scalar(
        QStringLiteral("SELECT IDRaza FROM Razas WHERE Nombre = ? OR NombreCorto = ?"), {texto, texto});
    m_IDRaza.at(slot(n)) = v.isValid() ? v.toInt() : -1;
    asigna(Campo::Raza);
}

void CAnimal::setPorcentajeRaza(int n, double v) {
    const std::size_t i = slot(n);
    m_PorcentajeRaza[i] = v;
    m_Num[i] = v;
    m_Den[i] = 100;
    asigna(Campo::Raza);
}

// ---- The load from a row --------------------------------------------------------------------

void CAnimal::CargarPropiedades(const db::Row& fila, CAnimal& destino, bool buscarPadre, bool completo) {
    Procedimiento p(QStringLiteral("CargarPropiedades"), kObjeto);
    p.paso = m_iPaso;
    CAnimal& d = destino;
    // Each column is one step: the controller's answer is acted on at that column.
    auto paso = [&](auto&& f) { return p.ejecutar(f); };
    auto v = [&](const char* columna) -> const QVariant& { return fila.value(QString::fromLatin1(columna)); };
    auto requerido = [&](const char* columna) -> const QVariant& {
        const QVariant& x = v(columna);
        if (!x.isValid()) throw nulo();
        return x;
    };
    // Codes and flags: NULL reads as not set.
    auto id = [&](const char* columna, qint32 siNulo) {
        const QVariant& x = v(columna);
        return x.isValid() ? conv::toInt(x) : siNulo;
    };
    auto bandera = [&](const char* columna) {
        const QVariant& x = v(columna);
        return x.isValid() && conv::toNumber(x) != 0;
    };
    auto valor = [&](const char* columna) {
        const QVariant& x = v(columna);
        return x.isValid() ? conv::toNumber(x) : -1.0;
    };

    if (!paso([&] { d.m_IDAnimal = conv::toInt(requerido("IDAnimal")); })) return;
    if (!paso([&] { d.m_NombreAnimal = requerido("Nombre").toString(); })) return;
    if (!paso([&] { d.m_NombreAlternoAnimal = textoDeColumna(v("NombreAlterno")); })) return;
    if (!paso([&] { d.m_Sexo = conv::toNumber(requerido("Sexo")) != 0; })) return;
    if (!paso([&] { d.m_EsPajilla = conv::toNumber(requerido("EsPajilla")) != 0; })) return;
    if (!paso([&] { d.m_FechaNacimiento = conv::dateFromDb(v("Nacimiento")); })) return;
    if (!paso([&] { d.m_FechaIngresoSistema = conv::dateFromDb(v("IngresoSistema")); })) return;
    if (!paso([&] { d.m_FechaDestete = conv::dateFromDb(v("FechaDestete")); })) return;
    if (!paso([&] { d.m_Criador = textoDeColumna(v("Criador")); })) return;
    if (!paso([&] { d.m_Color = textoDeColumna(v("Color")); })) return;
    if (!paso([&] { d.m_IDPadre = id("IDPadre", -1); })) return;
    if (buscarPadre && d.m_IDPadre != -1 && d.m_IDPadre != 0) {
        if (!paso([&] {
                if (auto padre = BuscarAnimalCorto(d.m_IDPadre, false)) {
                    d.m_Padre = padre->m_NombreAnimal;
                    d.m_NumeroAsociacionPadre = padre->m_NumeroRegistro;
                }
            }))
            return;
    } else if (!paso([&] { d.m_NumeroAsociacionPadre = textoDeColumna(v("NumAsocPadre")); })) {
        return;
    }
    if (!paso([&] { d.m_NumeroRegistro = textoDeColumna(v("NumAsoc")); })) return;
    if (!paso([&] { d.m_IDMadre = id("IDMadre", -1); })) return;
    if (buscarPadre && d.m_IDMadre != -1 && d.m_IDMadre != 0) {
        if (!paso([&] {
                if (auto madre = BuscarAnimalCorto(d.m_IDMadre, false)) {
                    d.m_Madre = madre->m_NombreAnimal;
                    d.m_NumeroAsociacionMadre = madre->m_NumeroRegistro;
                }
            }))
            return;
    } else if (!paso([&] { d.m_NumeroAsociacionMadre = textoDeColumna(v("NumAsocMadre")); })) {
        return;
    }
    if (!paso([&] { d.m_Puntaje = textoDeColumna(v("Puntaje")); })) return;
    if (!paso([&] { d.m_EsReproductor = bandera("Rep"); })) return;
    if (!paso([&] { d.m_Presente = bandera("Presente"); })) return;
    if (!paso([&] {
            const QDate f = conv::dateFromDb(v("FechaIngresoGranja"));
            if (f.isValid()) d.m_FechaIngresoGranja = f;
        }))
        return;
    if (!paso([&] { d.m_idMotivoIngreso = id("Motivodeingreso", -1); })) return;
    if (!paso([&] { d.m_FechaSalidaGranja = conv::dateFromDb(v("Fechadesalida")); })) return;
    if (!paso([&] { d.m_idTipoConcepcion = id("idTipoConcepcion", 0); })) return;
    if (!paso([&] { d.m_idTipoServicio = id("idTipoServicio", 0); })) return;
    if (!paso([&] { d.m_FechaCastrado = conv::dateFromDb(v("FechaCastracion")); })) return;
    if (!paso([&] { d.m_Comentarios = textoDeColumna(v("Comentarios")); })) return;
    if (!paso([&] { d.m_Microchip = textoDeColumna(v("NumeroMicrochip")); })) return;
    if (!paso([&] { d.m_TatuajeOD = textoDeColumna(v("TatuajeOreDer")); })) return;
    if (!paso([&] { d.m_TatuajeOI = textoDeColumna(v("TatuajeOreIzq")); })) return;
    if (!paso([&] { d.m_Tatuaje = textoDeColumna(v("Tatuaje")); })) return;
    if (!paso([&] { d.m_idTipoLocalizacionTatuaje = id("IDTipoLocalizacionTatuaje", -1); })) return;
    if (!paso([&] { d.m_idTipoLocalizacionFierro = id("IDTipoLocalizacionFierro", 0); })) return;
    if (!paso([&] { d.m_idTipoCuerno = id("IDTipoCuerno", -1); })) return;
    if (!paso([&] { d.m_TieneCuernos = bandera("Cuernos"); })) return;
    if (!paso([&] { d.m_idTipoNariz = id("IDTipoNariz", -1); })) return;
    if (!paso([&] {
            d.m_idTipoColorLM = id("IDTipoColorLM", -1);
            d.m_idTipoColorAN = d.m_idTipoColorLM;
        }))
        return;
    if (!paso([&] { d.m_idTipoColorBN = id("IDTipoColorBN", -1); })) return;
    if (!paso([&] { d.m_DespigmentacionHocico = bandera("DespigmentacionHocico"); })) return;
    if (!paso([&] { d.m_DespigmentacionOjos = bandera("DespigmentacionOjos"); })) return;
    if (!paso([&] { d.m_DespigmentacionEntrepierna = bandera("DespigmentacionEntrepierna"); })) return;
    if (!paso([&] { d.m_DespigmentacionVientre = bandera("DespigmentacionVientre"); })) return;
    if (!paso([&] { d.m_idTipoNacimiento = id("IDTipoNacimiento", -1); })) return;
    if (!paso([&] { d.m_IdTipoParto = id("IDTipoParto", -1); })) return;
    if (!paso([&] { d.m_LocalizacionFierro = textoDeColumna(v("LocalizacionFierro")); })) return;
    if (!paso([&] { d.m_RegistradoPorAsociacion = bandera("RegistradoPorAsociacion"); })) return;
    if (!paso([&] {
            d.m_FechaRegistro = conv::dateFromDb(v("FechaRegistro"));
            d.m_EsNuevoAnimal = false;
        }))
        return;
    if (!paso([&] { d.m_ValorActual = valor("ValorActual"); })) return;
    if (!paso([&] { d.m_ValorIngreso = valor("ValorIngreso"); })) return;
    if (!paso([&] { d.m_ValorSalida = valor("ValorSalida"); })) return;
    if (!paso([&] { d.m_Familia = textoDeColumna(v("Familia")); })) return;
    // The save writes these back: loading them keeps a save from clearing them.
    if (!paso([&] { d.m_EsEmbrion = bandera("TransferenciaEmbrion"); })) return;
    if (!paso([&] {
            const qint32 receptora = id("MadreReceptora", -1);
            d.m_IdMadreReceptora = receptora == 0 ? -1 : receptora;
        }))
        return;
    if (!paso([&] {
            const QVariant& x = v("EdadEmbrion");
            d.m_EdadEmbrion = x.isValid() && conv::toNumber(x) != 0 ? textoDeColumna(x) : QString();
        }))
        return;
    if (!paso([&] { d.m_GuidAnimalOrigen = textoDeColumna(v("GuidAnimalOrigen")); })) return;
    if (!paso([&] { d.m_FechaUltimaValorizacion = conv::dateFromDb(v("FechaUltimaValorizacion")); })) return;
    d.asignados_.reset();
    if (!completo) return;

    // The identification of the animal, from the same farm file.
    if (!paso([&] {
            CIdentificacion ident(base_);
            if (!ident.Init(d.m_IDAnimal)) return;
            d.m_NombreFamiliar = ident.Orejera;
            d.m_CertificadoADN = ident.CertificadoADN;
            d.m_NumeroSiniiga = ident.IdentificacionNacional;
        }))
        return;
    d.BuscarRaza();
    d.asignados_.reset();
}

void CAnimal::BuscarRaza() {
    Procedimiento p(QStringLiteral("BuscarRaza"), kObjeto);
    p.paso = 0;
    p.ejecutar([&] {
        const auto fila = base().firstRow(QStringLiteral("SELECT * FROM cns_Razas WHERE IDAnimal = ?"), {m_IDAnimal});
        if (!fila) return;
        for (int n = 1; n <= 4; ++n) {
            auto numero = [&](const QString& columna) {
                const QVariant& x = fila->value(columna + QString::number(n));
                return x.isValid() ? conv::toNumber(x) : -1.0;
            };
            const std::size_t i = slot(n);
            const double idRaza = numero(QStringLiteral("IDRaza"));
            m_IDRaza[i] = static_cast<qint32>(idRaza);
            m_Num[i] = numero(QStringLiteral("Num"));
            m_Den[i] = numero(QStringLiteral("Den"));
        }
    });
}

}  // namespace corv
