#pragma once
// The animal record: one object stands for one row of Animales (or of an animal about to
// get one), with the identification, breed composition and history rows that go with it.
//
// Storage forms (sound C++ types in place of the system's doubles and date texts):
// - numbers and ids: qint32, -1 = not set (IDAnimal -1: not numbered yet);
// - money values, fractions and percentages: double, -1 = not set where the rule says so;
// - dates: QDate, a null QDate = no date. The date getters return a null QDate where the
//   system failed with a type mismatch, and FechaDestete returns a null QDate where the
//   system gave the zero date 30/12/1899 (nothing is ever stored as 1899-12-30);
// - flags: bool (stored -1/0 by the database layer); texts: QString, "" = not set.
// The "s..." text accessors (sFechaRegistro ...) read and write the same dates as
// "dd/mm/yyyy" texts; a text that is not a date stores no date.
//
// The object reads and writes only the database in BaseDeDatos (the open farm, or another
// farm file that the animal transfer binds it to): its load, save, searches, breed and
// entry-reason look-ups and the identification row. The association catalogues of the
// code properties (TipoCuerno, TipoServicio ...) are the open farm's.
//
// Every procedure hands its failures to the error controller with its own name, the
// object name "CAnimal" and its step, and acts on the answer at the step that failed.
//
// The class is written in several files by concern:
//   CAnimal.cpp             properties and their rules, creation, the load from a row
//   CAnimal_busquedas.cpp   searches
//   CAnimal_numeracion.cpp  numbering
//   CAnimal_guardar.cpp     the full save, the row comparison and update
//   CAnimal_filas.cpp       companion rows of the save, partial saves
//   CAnimal_raza.cpp        breed composition
//   CAnimal_pajilla.cpp     semen straws
//   CAnimal_borrar.cpp      deletion and revival
//   CAnimal_familia.cpp     ancestors and family
//   CAnimal_nombres.cpp     names and ear tags
//   CAnimal_consultas.cpp   age, value, category, last events
//   CAnimal_categoria.cpp   herd counts, validation and last calving
#include <QDate>
#include <QString>
#include <QStringList>
#include <array>
#include <bitset>
#include <memory>

#include "herd/RazaPendiente.h"
#include "platform/db/database.h"

namespace corv {

namespace grid {
class DataGrid;
}

class CAnimal {
public:
    // Creation: the defaults of a new animal, bound to the open farm (g_dbFinca); sets
    // g_estadoAnimal.bNuevoAnimal.
    CAnimal();
    // The creation step again: every property back to its default, bound to the farm open
    // now, g_estadoAnimal.bNuevoAnimal set.
    void Inicializar();

    // ---- Properties (storage and rules) ---------------------------------------------

    // The database the object works on; the open farm unless the transfer binds another.
    std::shared_ptr<db::Database> BaseDeDatos() const { return base_; }
    void setBaseDeDatos(std::shared_ptr<db::Database> base) { base_ = std::move(base); }

    // The last failure of a code setter: number, "-", description.
    QString MensajeError() const { return m_MensajeError; }
    // Working value of the full save: the exit date the row had before it (null = none).
    QDate FechaSalidaTemp() const { return m_FechaSalidaTemp; }
    void setFechaSalidaTemp(const QDate& v) { m_FechaSalidaTemp = v; }
    // IDAnimal: the animal's number and key; -1 not numbered yet.
    qint32 IDAnimal() const { return m_IDAnimal; }
    void setIDAnimal(qint32 v) { m_IDAnimal = v; }
    // No column: true while the object has no row in Animales.
    bool EsNuevoAnimal() const { return m_EsNuevoAnimal; }
    void setEsNuevoAnimal(bool v) { m_EsNuevoAnimal = v; }
    // "Hembra" when Sexo is true, else "Macho".
    QString SexoNombre() const { return m_Sexo ? QStringLiteral("Hembra") : QStringLiteral("Macho"); }

    // the dam's name, filled by a load with parents
    QString Madre() const { return m_Madre; }
    void setMadre(const QString& v) { m_Madre = v; asigna(Campo::Madre); }
    // Familia
    QString Familia() const { return m_Familia; }
    void setFamilia(const QString& v) { m_Familia = v; asigna(Campo::Familia); }
    // the sire's name, filled by a load with parents
    QString Padre() const { return m_Padre; }
    void setPadre(const QString& v) { m_Padre = v; asigna(Campo::Padre); }
    // Nombre
    QString NombreAnimal() const { return m_NombreAnimal; }
    void setNombreAnimal(const QString& v) { m_NombreAnimal = v; asigna(Campo::NombreAnimal); }
    // NombreAlterno
    QString NombreAlternoAnimal() const { return m_NombreAlternoAnimal; }
    void setNombreAlternoAnimal(const QString& v) { m_NombreAlternoAnimal = v; asigna(Campo::NombreAlternoAnimal); }
    // Sexo: true female
    bool Sexo() const { return m_Sexo; }
    void setSexo(bool v) { m_Sexo = v; asigna(Campo::Sexo); }
    // EsPajilla: the row stands for a bull's semen straw
    bool EsPajilla() const { return m_EsPajilla; }
    void setEsPajilla(bool v) { m_EsPajilla = v; asigna(Campo::EsPajilla); }
    // Nacimiento
    QDate FechaNacimiento() const { return m_FechaNacimiento; }
    void setFechaNacimiento(const QDate& v) { m_FechaNacimiento = v; asigna(Campo::FechaNacimiento); }
    // FechaRegistro (association registration date)
    QDate FechaRegistro() const { return m_FechaRegistro; }
    void setFechaRegistro(const QDate& v) { m_FechaRegistro = v; asigna(Campo::FechaRegistro); }
    // ValorIngreso; -1 not set
    double ValorIngreso() const { return m_ValorIngreso; }
    void setValorIngreso(double v) { m_ValorIngreso = v; asigna(Campo::ValorIngreso); }
    // ValorActual; -1 not set
    double ValorActual() const { return m_ValorActual; }
    void setValorActual(double v) { m_ValorActual = v; asigna(Campo::ValorActual); }
    // ValorSalida; -1 not set
    double ValorSalida() const { return m_ValorSalida; }
    void setValorSalida(double v) { m_ValorSalida = v; asigna(Campo::ValorSalida); }
    // Motivodeingreso (ListaMotivosEntrada)
    qint32 idMotivoIngreso() const { return m_idMotivoIngreso; }
    void setIdMotivoIngreso(qint32 v) { m_idMotivoIngreso = v; asigna(Campo::idMotivoIngreso); }
    // Presente: the animal is in the farm
    bool Presente() const { return m_Presente; }
    void setPresente(bool v) { m_Presente = v; asigna(Campo::Presente); }
    // FechaIngresoGranja; also the date of the entry row
    QDate FechaIngresoGranja() const { return m_FechaIngresoGranja; }
    void setFechaIngresoGranja(const QDate& v) { m_FechaIngresoGranja = v; asigna(Campo::FechaIngresoGranja); }
    // Motivosalida (ListaMotivosSalida); above 0 makes the full save record the exit
    qint32 IDMotivoSalida() const { return m_IDMotivoSalida; }
    void setIDMotivoSalida(qint32 v) { m_IDMotivoSalida = v; asigna(Campo::IDMotivoSalida); }
    // Fechadesalida; null = no exit
    QDate FechaSalidaGranja() const { return m_FechaSalidaGranja; }
    void setFechaSalidaGranja(const QDate& v) { m_FechaSalidaGranja = v; asigna(Campo::FechaSalidaGranja); }
    // NumAsoc (association registration number)
    QString NumeroRegistro() const { return m_NumeroRegistro; }
    void setNumeroRegistro(const QString& v) { m_NumeroRegistro = v; asigna(Campo::NumeroRegistro); }
    // NumeroSINIGA; loaded from Identificacion.IdentificacionNacional
    QString NumeroSiniiga() const { return m_NumeroSiniiga; }
    void setNumeroSiniiga(const QString& v) { m_NumeroSiniiga = v; asigna(Campo::NumeroSiniiga); }
    // IngresoSistema
    QDate FechaIngresoSistema() const { return m_FechaIngresoSistema; }
    void setFechaIngresoSistema(const QDate& v) { m_FechaIngresoSistema = v; asigna(Campo::FechaIngresoSistema); }
    // Puntaje (a number held as text)
    QString Puntaje() const { return m_Puntaje; }
    void setPuntaje(const QString& v) { m_Puntaje = v; asigna(Campo::Puntaje); }
    // IDPadre (sire's IDAnimal); -1 or 0 none
    qint32 IDPadre() const { return m_IDPadre; }
    void setIDPadre(qint32 v) { m_IDPadre = v; asigna(Campo::IDPadre); }
    // IDMadre (dam's IDAnimal); -1 or 0 none
    qint32 IDMadre() const { return m_IDMadre; }
    void setIDMadre(qint32 v) { m_IDMadre = v; asigna(Campo::IDMadre); }
    // idTipoConcepcion
    qint32 idTipoConcepcion() const { return m_idTipoConcepcion; }
    void setIdTipoConcepcion(qint32 v) { m_idTipoConcepcion = v; asigna(Campo::idTipoConcepcion); }
    // IDTipoServicio
    qint32 idTipoServicio() const { return m_idTipoServicio; }
    void setIdTipoServicio(qint32 v) { m_idTipoServicio = v; asigna(Campo::idTipoServicio); }
    // RegistradoPorAsociacion
    bool RegistradoPorAsociacion() const { return m_RegistradoPorAsociacion; }
    void setRegistradoPorAsociacion(bool v) { m_RegistradoPorAsociacion = v; asigna(Campo::RegistradoPorAsociacion); }
    // IDTipoDestete
    qint32 idTipoDestete() const { return m_idTipoDestete; }
    void setIdTipoDestete(qint32 v) { m_idTipoDestete = v; asigna(Campo::idTipoDestete); }
    // Tatuaje
    QString Tatuaje() const { return m_Tatuaje; }
    void setTatuaje(const QString& v) { m_Tatuaje = v; asigna(Campo::Tatuaje); }
    // Identificacion.Orejera (ear tag)
    QString NombreFamiliar() const { return m_NombreFamiliar; }
    void setNombreFamiliar(const QString& v) { m_NombreFamiliar = v; asigna(Campo::NombreFamiliar); }
    // Identificacion.CertificadoADN
    QString CertificadoADN() const { return m_CertificadoADN; }
    void setCertificadoADN(const QString& v) { m_CertificadoADN = v; asigna(Campo::CertificadoADN); }
    // IDTipoLocalizacionTatuaje
    qint32 idTipoLocalizacionTatuaje() const { return m_idTipoLocalizacionTatuaje; }
    void setIdTipoLocalizacionTatuaje(qint32 v) { m_idTipoLocalizacionTatuaje = v; asigna(Campo::idTipoLocalizacionTatuaje); }
    // LocalizacionFierro (brand place as text)
    QString LocalizacionFierro() const { return m_LocalizacionFierro; }
    void setLocalizacionFierro(const QString& v) { m_LocalizacionFierro = v; asigna(Campo::LocalizacionFierro); }
    // IDTipoCuerno
    qint32 idTipoCuerno() const { return m_idTipoCuerno; }
    void setIdTipoCuerno(qint32 v) { m_idTipoCuerno = v; asigna(Campo::idTipoCuerno); }
    // IDTipoLocalizacionFierro
    qint32 idTipoLocalizacionFierro() const { return m_idTipoLocalizacionFierro; }
    void setIdTipoLocalizacionFierro(qint32 v) { m_idTipoLocalizacionFierro = v; asigna(Campo::idTipoLocalizacionFierro); }
    // IDTipoNariz
    qint32 idTipoNariz() const { return m_idTipoNariz; }
    void setIdTipoNariz(qint32 v) { m_idTipoNariz = v; asigna(Campo::idTipoNariz); }
    // IDTipoColorLM
    qint32 idTipoColorLM() const { return m_idTipoColorLM; }
    void setIdTipoColorLM(qint32 v) { m_idTipoColorLM = v; asigna(Campo::idTipoColorLM); }
    // loaded from IDTipoColorLM; not written by the save
    qint32 idTipoColorAN() const { return m_idTipoColorAN; }
    void setIdTipoColorAN(qint32 v) { m_idTipoColorAN = v; asigna(Campo::idTipoColorAN); }
    // IDTipoColorBN
    qint32 idTipoColorBN() const { return m_idTipoColorBN; }
    void setIdTipoColorBN(qint32 v) { m_idTipoColorBN = v; asigna(Campo::idTipoColorBN); }
    // IDTipoNacimiento
    qint32 idTipoNacimiento() const { return m_idTipoNacimiento; }
    void setIdTipoNacimiento(qint32 v) { m_idTipoNacimiento = v; asigna(Campo::idTipoNacimiento); }
    // DespigmentacionHocico
    bool DespigmentacionHocico() const { return m_DespigmentacionHocico; }
    void setDespigmentacionHocico(bool v) { m_DespigmentacionHocico = v; asigna(Campo::DespigmentacionHocico); }
    // DespigmentacionOjos
    bool DespigmentacionOjos() const { return m_DespigmentacionOjos; }
    void setDespigmentacionOjos(bool v) { m_DespigmentacionOjos = v; asigna(Campo::DespigmentacionOjos); }
    // DespigmentacionEntrepierna
    bool DespigmentacionEntrepierna() const { return m_DespigmentacionEntrepierna; }
    void setDespigmentacionEntrepierna(bool v) { m_DespigmentacionEntrepierna = v; asigna(Campo::DespigmentacionEntrepierna); }
    // DespigmentacionVientre
    bool DespigmentacionVientre() const { return m_DespigmentacionVientre; }
    void setDespigmentacionVientre(bool v) { m_DespigmentacionVientre = v; asigna(Campo::DespigmentacionVientre); }
    // idPosicionPrefijo (the save compares it when set)
    qint32 idPosicionPrefijo() const { return m_idPosicionPrefijo; }
    void setIdPosicionPrefijo(qint32 v) { m_idPosicionPrefijo = v; asigna(Campo::idPosicionPrefijo); }
    // idPosConsLetra (the save compares it when set)
    qint32 IdPosConsLetra() const { return m_IdPosConsLetra; }
    void setIdPosConsLetra(qint32 v) { m_IdPosConsLetra = v; asigna(Campo::IdPosConsLetra); }
    // idPosIdentif (the save compares it when set)
    qint32 idPosicIdentif() const { return m_idPosicIdentif; }
    void setIdPosicIdentif(qint32 v) { m_idPosicIdentif = v; asigna(Campo::idPosicIdentif); }
    // Comentarios
    QString Comentarios() const { return m_Comentarios; }
    void setComentarios(const QString& v) { m_Comentarios = v; asigna(Campo::Comentarios); }
    // Criador (breeder)
    QString Criador() const { return m_Criador; }
    void setCriador(const QString& v) { m_Criador = v; asigna(Campo::Criador); }
    // TatuajeOreDer
    QString TatuajeOD() const { return m_TatuajeOD; }
    void setTatuajeOD(const QString& v) { m_TatuajeOD = v; asigna(Campo::TatuajeOD); }
    // TatuajeOreIzq
    QString TatuajeOI() const { return m_TatuajeOI; }
    void setTatuajeOI(const QString& v) { m_TatuajeOI = v; asigna(Campo::TatuajeOI); }
    // Cuernos (has horns)
    bool TieneCuernos() const { return m_TieneCuernos; }
    void setTieneCuernos(bool v) { m_TieneCuernos = v; asigna(Campo::TieneCuernos); }
    // Color (coat colour text; TipoColorAN writes it too)
    QString Color() const { return m_Color; }
    void setColor(const QString& v) { m_Color = v; asigna(Campo::Color); }
    // NumAsocPadre, or the sire's NumAsoc in a load with parents
    QString NumeroAsociacionPadre() const { return m_NumeroAsociacionPadre; }
    void setNumeroAsociacionPadre(const QString& v) { m_NumeroAsociacionPadre = v; asigna(Campo::NumeroAsociacionPadre); }
    // NumAsocMadre, or the dam's NumAsoc in a load with parents
    QString NumeroAsociacionMadre() const { return m_NumeroAsociacionMadre; }
    void setNumeroAsociacionMadre(const QString& v) { m_NumeroAsociacionMadre = v; asigna(Campo::NumeroAsociacionMadre); }
    // Rep (breeding animal)
    bool EsReproductor() const { return m_EsReproductor; }
    void setEsReproductor(bool v) { m_EsReproductor = v; asigna(Campo::EsReproductor); }
    // TransferenciaEmbrion (born of an embryo transfer)
    bool EsEmbrion() const { return m_EsEmbrion; }
    void setEsEmbrion(bool v) { m_EsEmbrion = v; asigna(Campo::EsEmbrion); }
    // MadreReceptora (recipient dam's IDAnimal)
    qint32 IdMadreReceptora() const { return m_IdMadreReceptora; }
    void setIdMadreReceptora(qint32 v) { m_IdMadreReceptora = v; asigna(Campo::IdMadreReceptora); }
    // EdadEmbrion (a number held as text)
    QString EdadEmbrion() const { return m_EdadEmbrion; }
    void setEdadEmbrion(const QString& v) { m_EdadEmbrion = v; asigna(Campo::EdadEmbrion); }
    // no column: the full save writes FechaCastracion only when true
    bool EsCastrado() const { return m_EsCastrado; }
    void setEsCastrado(bool v) { m_EsCastrado = v; asigna(Campo::EsCastrado); }
    // IDTipoParto (kind of the calving the animal was born in)
    qint32 IdTipoParto() const { return m_IdTipoParto; }
    void setIdTipoParto(qint32 v) { m_IdTipoParto = v; asigna(Campo::IdTipoParto); }
    // NumeroMicrochip
    QString Microchip() const { return m_Microchip; }
    void setMicrochip(const QString& v) { m_Microchip = v; asigna(Campo::Microchip); }
    // Partos.IDParto of the placeholder calving the full save writes for a female
    QString NumeroParto() const { return m_NumeroParto; }
    void setNumeroParto(const QString& v) { m_NumeroParto = v; asigna(Campo::NumeroParto); }
    // Partos.Fecha of that calving
    QDate FechaParto() const { return m_FechaParto; }
    void setFechaParto(const QDate& v) { m_FechaParto = v; asigna(Campo::FechaParto); }
    // FechaCastracion
    QDate FechaCastrado() const { return m_FechaCastrado; }
    void setFechaCastrado(const QDate& v) { m_FechaCastrado = v; asigna(Campo::FechaCastrado); }
    // FechaDestete; the save keeps the Destetes row in step
    QDate FechaDestete() const { return m_FechaDestete; }
    void setFechaDestete(const QDate& v) { m_FechaDestete = v; asigna(Campo::FechaDestete); }
    // Pastoreo.FechaEntrada of the first stay
    QDate FechaEntrada() const { return m_FechaEntrada; }
    void setFechaEntrada(const QDate& v) { m_FechaEntrada = v; asigna(Campo::FechaEntrada); }
    // FechaUltimaValorizacion
    QDate FechaUltimaValorizacion() const { return m_FechaUltimaValorizacion; }
    void setFechaUltimaValorizacion(const QDate& v) { m_FechaUltimaValorizacion = v; asigna(Campo::FechaUltimaValorizacion); }
    // GuidAnimalOrigen (the source animal of a transfer)
    QString GuidAnimalOrigen() const { return m_GuidAnimalOrigen; }
    void setGuidAnimalOrigen(const QString& v) { m_GuidAnimalOrigen = v; asigna(Campo::GuidAnimalOrigen); }

    // Rules (CAnimal.cpp). Dates as "dd/mm/yyyy" texts, the same stored dates as above.
    QString sFechaRegistro() const;
    void setSFechaRegistro(const QString& texto);
    QString sFechaSalidaGranja() const;
    void setSFechaSalidaGranja(const QString& texto);
    void setSIngresoSistema(const QString& texto);
    void setSFechaDestete(const QString& texto);

    // Entry reason by its ListaMotivosEntrada.NombreMotivo (BaseDeDatos); stored as idMotivoIngreso.
    QString MotivoIngreso() const;
    void setMotivoIngreso(const QString& texto);
    // "" pure (1/1), "n/d" a fraction, anything else 0/0: into Num1 and Den1.
    void setPureza1(const QString& texto);
    // Presente from an association sheet: exactly "P" (HF); "P" or "PRESENTE", any case (LM).
    void setPresenteHF(const QString& texto);
    void setPresenteLM(const QString& texto);
    // "SI"/"S" any case sets RegistradoPorAsociacion; reads "SI" or "NO".
    QString RegistradoPorAsociacionSINO() const;
    void setRegistradoPorAsociacionSINO(const QString& texto);
    // Conception by its written-out name; reads the code (TipoConcepcion.TipoConcepcion).
    QString TipoConcepcion() const;
    void setTipoConcepcion(const QString& texto);
    // Service by its short code ("MN", "IA", "TE", "EM", "NE") or a spelling of embryo transfer.
    QString TipoServicio() const;
    void setTipoServicio(const QString& texto);
    // Weaning type by its TipoDestete text (BaseDeDatos); reads "-1" when none.
    QString TipoDestete() const;
    void setTipoDestete(const QString& texto);
    // Tattoo place: right ear, left ear or "OTRO".
    QString TipoLocalizacionTatuaje() const;
    void setTipoLocalizacionTatuaje(const QString& texto);
    QString TipoLocalizacionTatuajeAN() const;
    void setTipoLocalizacionTatuajeAN(const QString& sigla);
    // Angus colour code: stores the colour's description as Color; "" changes nothing.
    QString TipoColorAN() const;
    void setTipoColorAN(const QString& sigla);
    QString TipoLocalizacionFierroAN() const;
    void setTipoLocalizacionFierroAN(const QString& sigla);
    QString TipoLocalizacionFierro() const;
    void setTipoLocalizacionFierro(const QString& descripcion);
    // Horns by code ("SI"/"C", "NO"/"PP", "D", "FALSO"/"PC") or description.
    QString TipoCuerno() const;
    void setTipoCuerno(const QString& texto);
    QString TipoCuernoHF() const;
    void setTipoCuernoHF(const QString& sigla);
    QString TipoCuernoAN() const;
    void setTipoCuernoAN(const QString& sigla);
    QString TipoNarizAN() const;
    void setTipoNarizAN(const QString& sigla);
    QString TipoNariz() const;
    void setTipoNariz(const QString& descripcion);
    QString TipoColorLM() const;
    void setTipoColorLM(const QString& descripcion);
    QString TipoColorBN() const;
    void setTipoColorBN(const QString& descripcion);
    qint32 idTipoNacimientoLM() const { return m_idTipoNacimiento; }
    // Birth code ("ND"/"S" 1, "GH" 2, "GM" 3, "GDS" 4, "MU"/"M" 5, else 6); reads the description.
    QString TipoNacimiento() const;
    void setTipoNacimiento(const QString& codigo);
    // "SI" any case sets the flag; read "SI" or "NO".
    QString DespigmentacionHocicoSINO() const;
    void setDespigmentacionHocicoSINO(const QString& texto);
    QString DespigmentacionOjosSINO() const;
    void setDespigmentacionOjosSINO(const QString& texto);
    QString DespigmentacionEntrepiernaSINO() const;
    void setDespigmentacionEntrepiernaSINO(const QString& texto);
    QString DespigmentacionVientreSINO() const;
    void setDespigmentacionVientreSINO(const QString& texto);
    // "NO"/"N" any case: no horns; anything else (also ""): horns.
    void setCuernos(const QString& texto);
    QString TipoPartoAN() const;
    void setTipoPartoAN(const QString& sigla);
    QString TipoParto() const;
    void setTipoParto(const QString& descripcion);

    // Breed composition, slots n = 1..4 (a slot outside 1..4 fails with 9).
    // RazaPrefijo: by the prefijo table (BaseDeDatos); Raza: by Razas.Nombre or NombreCorto
    // (BaseDeDatos), read back as the full name; IDRaza -1 = empty slot.
    QString RazaPrefijo(int n) const;
    void setRazaPrefijo(int n, const QString& prefijo);
    QString Raza(int n) const;
    void setRaza(int n, const QString& texto);
    qint32 IDRaza(int n) const { return m_IDRaza.at(slot(n)); }
    void setIDRaza(int n, qint32 v) { m_IDRaza.at(slot(n)) = v; asigna(Campo::Raza); }
    double Num(int n) const { return m_Num.at(slot(n)); }
    void setNum(int n, double v) { m_Num.at(slot(n)) = v; asigna(Campo::Raza); }
    double Den(int n) const { return m_Den.at(slot(n)); }
    void setDen(int n, double v) { m_Den.at(slot(n)) = v; asigna(Campo::Raza); }
    // Stores the percentage and sets Num n to it and Den n to 100; -1 until set.
    double PorcentajeRaza(int n) const { return m_PorcentajeRaza.at(slot(n)); }
    void setPorcentajeRaza(int n, double v);
    // The same by the system's names.
    QString RazaPrefijo1() const { return RazaPrefijo(1); }
    void setRazaPrefijo1(const QString& v) { setRazaPrefijo(1, v); }
    QString RazaPrefijo2() const { return RazaPrefijo(2); }
    void setRazaPrefijo2(const QString& v) { setRazaPrefijo(2, v); }
    QString RazaPrefijo3() const { return RazaPrefijo(3); }
    void setRazaPrefijo3(const QString& v) { setRazaPrefijo(3, v); }
    QString RazaPrefijo4() const { return RazaPrefijo(4); }
    void setRazaPrefijo4(const QString& v) { setRazaPrefijo(4, v); }
    QString Raza1() const { return Raza(1); }
    void setRaza1(const QString& v) { setRaza(1, v); }
    QString Raza2() const { return Raza(2); }
    void setRaza2(const QString& v) { setRaza(2, v); }
    QString Raza3() const { return Raza(3); }
    void setRaza3(const QString& v) { setRaza(3, v); }
    QString Raza4() const { return Raza(4); }
    void setRaza4(const QString& v) { setRaza(4, v); }
    qint32 IDRaza1() const { return IDRaza(1); }
    void setIDRaza1(qint32 v) { setIDRaza(1, v); }
    qint32 IDRaza2() const { return IDRaza(2); }
    void setIDRaza2(qint32 v) { setIDRaza(2, v); }
    qint32 IDRaza3() const { return IDRaza(3); }
    void setIDRaza3(qint32 v) { setIDRaza(3, v); }
    qint32 IDRaza4() const { return IDRaza(4); }
    void setIDRaza4(qint32 v) { setIDRaza(4, v); }
    double Num1() const { return Num(1); }
    void setNum1(double v) { setNum(1, v); }
    double Num2() const { return Num(2); }
    void setNum2(double v) { setNum(2, v); }
    double Num3() const { return Num(3); }
    void setNum3(double v) { setNum(3, v); }
    double Num4() const { return Num(4); }
    void setNum4(double v) { setNum(4, v); }
    double Den1() const { return Den(1); }
    void setDen1(double v) { setDen(1, v); }
    double Den2() const { return Den(2); }
    void setDen2(double v) { setDen(2, v); }
    double Den3() const { return Den(3); }
    void setDen3(double v) { setDen(3, v); }
    double Den4() const { return Den(4); }
    void setDen4(double v) { setDen(4, v); }
    double PorcentajeRaza1() const { return PorcentajeRaza(1); }
    void setPorcentajeRaza1(double v) { setPorcentajeRaza(1, v); }
    double PorcentajeRaza2() const { return PorcentajeRaza(2); }
    void setPorcentajeRaza2(double v) { setPorcentajeRaza(2, v); }
    double PorcentajeRaza3() const { return PorcentajeRaza(3); }
    void setPorcentajeRaza3(double v) { setPorcentajeRaza(3, v); }
    double PorcentajeRaza4() const { return PorcentajeRaza(4); }
    void setPorcentajeRaza4(double v) { setPorcentajeRaza(4, v); }

    // ---- Herd counts, validation, last calving (CAnimal_categoria.cpp) ---------------

    // A grid bound to every row of the listing work table Personalizado (editable).
    std::shared_ptr<grid::DataGrid> AnimalesInventarioUNO();
    // The same after the listing period (FechasListados) is set to the last 1825 days.
    std::shared_ptr<grid::DataGrid> AnimalesParaRegistroUNO();
    // Checks an animal about to be created (and saves a straw); "" when the data is valid.
    QString validarDatosAnimal(const QString& nombre, bool esPajilla, const QString& raza,
                               const QString& fechaDestete);
    // Estimates NumeroParto from FechaParto and FechaNacimiento.
    void CalcularUltimoParto();

    // ---- Saves (CAnimal_guardar.cpp, CAnimal_filas.cpp) --------------------------------

    // The full save: the row, identification, companion rows, parents' numbers, breeds.
    // False once any step failed.
    bool GrabarAnimal();
    // Partial saves of one value of the row or of the identification row.
    void GrabarSoloNombre();
    void GrabarFamilia();
    void GrabarIdentificacion();
    void GrabarNombreIdentificacion();
    // The first grazing stay of a present animal (the full save's step; public for tests).
    bool cargarLocalizacion();

    // ---- Numbering (CAnimal_numeracion.cpp) --------------------------------------------

    // The number for this object: an animal of the same name, else highest + 1000, else 1;
    // 0 for an empty name that no row has. Sets EsNuevoAnimal and the shared flag.
    qint32 BuscarConsecutivoAnimal();
    // The same, also matching NumeroRegistro (association profiles 1 to 4).
    qint32 BuscarConsecutivoAnimalAsociacion();
    // The next number of the open farm / of the given database (null: BaseDeDatos, which
    // the argument then receives).
    qint32 ObternerSiguienteIdAnimal();
    qint32 ObternerSiguienteIdAnimalDBFinca(std::shared_ptr<db::Database>& base);
    // For the full save after the numbering matched an existing row (EsNuevoAnimal false):
    // loads that row (full load) into this object, keeping every property the caller set
    // since creation, so that a fresh object never wipes a stored animal's data. False
    // when the row could not be read (reported).
    bool CompletarConFilaGuardada();

    // ---- Searches (CAnimal_busquedas.cpp): a NEW object, filled from the row found ------
    // On a miss the result is as created, numbered when this object has a name. Null only
    // after a failure the controller ended.
    std::unique_ptr<CAnimal> BuscarAnimal(qint32 idAnimal, bool buscarPadre);
    std::unique_ptr<CAnimal> BuscarAnimalCorto(qint32 idAnimal, bool buscarPadre);
    std::unique_ptr<CAnimal> BuscarAnimalChip(const QString& microchip, bool buscarPadre);
    std::unique_ptr<CAnimal> BuscarAnimalNumeroRegistro(const QString& numero, bool buscarPadre);
    std::unique_ptr<CAnimal> BuscarAnimalIdAnimalNombreYRegistroA(const QString& nombre, const QString& orejera,
                                                                  const QString& registro);
    std::unique_ptr<CAnimal> BuscarAnimalNombreYNombreFamiliar(const QString& nombre, const QString& orejera,
                                                               bool buscarPadre);
    bool BuscarAnimalNombreExiste(const QString& nombre);
    // Animals named like the name (suffix " (...)" or trailing "-"), or the numbered
    // suffix of an identification name plus 1: for making a name unique.
    qint32 BuscarAnimalNombreExisteCuenta(const QString& nombre);
    std::unique_ptr<CAnimal> BuscarAnimalNombre(const QString& nombre, bool buscarPadre);
    std::unique_ptr<CAnimal> BuscarAnimalNombreYMadre(const QString& nombre, qint32 idMadre, bool buscarPadre);

    // ---- The load (CAnimal.cpp) ---------------------------------------------------------

    // Copies one row of Animales (all its columns) into `destino`; with buscarPadre the
    // parents' names and numbers are read through this object's database; `completo` adds
    // the identification texts and the breed composition. Clears what `destino` marked as
    // set by a caller: a loaded object is the stored animal.
    void CargarPropiedades(const db::Row& fila, CAnimal& destino, bool buscarPadre, bool completo);
    // The breed composition of IDAnimal from cns_Razas; no row leaves it as it was.
    void BuscarRaza();

    // ---- Age, value, category (CAnimal_consultas.cpp) -------------------------------
    qint16 EdadAnimal(const QDate& pFecha);
    double BuscarValorAnimalPorIdAnimal(qint32 pIdAnimal, bool pSexoAnimal, const QDate& pFecha);
    double BuscarValorAnimal(const QDate& fecha);
    QString CategoriaAnimal(const QDate& fecha);

    // ---- Semen straws (CAnimal_pajilla.cpp) ---------------------------------------------
    bool GrabarPajilla();

    // ---- Breed composition (CAnimal_raza.cpp) -------------------------------------------
    QString BuscarRazaCorta();
    QString BuscarRazaCortaId(qint32 idAnimal);
    QString BuscarRazaLarga(qint32 idAnimal);
    // Validates the composition; when accepted returns it and leaves it pending in
    // g_estadoAnimal.razaPendiente; refused: one message, an empty value, pending unchanged.
    RazaPendiente GenerarRaza();

    // ---- Last weighing, paddock, later exits, last events (CAnimal_consultas.cpp) -------
    // Three texts: weight, date, daily gain.
    QStringList BuscarUltimoPesaje();
    // Three texts: paddock name, entry date, "".
    QStringList BuscarLocalizacionActual();
    // Three texts each (palpation four), "dd/MM/yyyy" dates; all "" when none.
    QStringList BuscarUltimoParto();
    QStringList BuscarUltimoCalorServicio();
    QStringList BuscarUltimaPalpacion();
    qint16 BuscarDiasAbiertos();
    QStringList BuscarUltimoControlLechero();

    // ---- Ancestors and family (CAnimal_familia.cpp) -------------------------------------
    std::unique_ptr<CAnimal> buscarAbuelo(qint32 pIdAnimal, qint32 pAntesesor);
    std::unique_ptr<CAnimal> buscarBisabuelo(qint32 pIdAnimal, qint32 pAntesesor);
    QString buscarAntepasadoNombre(qint32 idAn, qint32 antesesor);
    QString buscarAntepasadoNombreFamiliar(qint32 idAn, qint16 antesesor);
    QString buscarAntepasadoRegistro(qint32 idAn, qint16 antesesor);

    // The exit of an animal on or after the date; a null QDate when none (CAnimal_consultas.cpp).
    QDate ObtenerSalidaPosteriorOIgualAFecha(qint32 pIdAnimal, const QDate& pFecha);

    QString ObtenerFamiliaAnimal(const QString& sFamiliaPropuesta);
    // Value at entry and current value as text (CAnimal_consultas.cpp).
    QString ObtenerValorEntrada(qint32 pIdAnimal);
    QString ObtenerValorActual(qint32 pIdAnimal);
    void AsignarFamilia(qint32 pIdAnimal);
    QString ObtenerFamiliaAnimalPorIDAnimal(qint32 pIdAnimal, const QString& sFamiliaPropuesta);

    // ---- Deletion and revival (CAnimal_borrar.cpp) --------------------------------------
    // Both bind the object to pConexion first and work on that farm file only.
    // False when it did not finish (the controller's answer left it): a caller that runs it
    // inside its own transaction then rolls back.
    bool BorraAnimal(qint32 pIdAnimal, std::shared_ptr<db::Database> pConexion);
    // With an exit date, only the exit rows of that day go (the animal card's revival: an
    // animal that left, came back and left again keeps its earlier exits).
    void RevivirAnimal(qint32 pIdAnimal, std::shared_ptr<db::Database> pConexion, const QDate& fechaSalida = QDate());

    // ---- Names and ear tags (CAnimal_nombres.cpp) ----------------------------------------
    void AsignarGuionNombreAnimal(qint32 pIdAnimal);
    QString ObtenerNombreAnimal(qint32 pIdAnimal);
    QString ObtenerNombreFamiliarAnimal(qint32 pIdAnimal);
    qint32 ObtenerIDToroDelaval();

    // Stored values a caller can set, for CompletarConFilaGuardada: a value set since
    // creation (or since the last load) is the caller's and wins over the stored row.
    enum class Campo {
        Madre,
        Familia,
        Padre,
        NombreAnimal,
        NombreAlternoAnimal,
        Sexo,
        EsPajilla,
        FechaNacimiento,
        FechaRegistro,
        ValorIngreso,
        ValorActual,
        ValorSalida,
        idMotivoIngreso,
        Presente,
        FechaIngresoGranja,
        IDMotivoSalida,
        FechaSalidaGranja,
        NumeroRegistro,
        NumeroSiniiga,
        FechaIngresoSistema,
        Puntaje,
        IDPadre,
        IDMadre,
        idTipoConcepcion,
        idTipoServicio,
        RegistradoPorAsociacion,
        idTipoDestete,
        Tatuaje,
        NombreFamiliar,
        CertificadoADN,
        idTipoLocalizacionTatuaje,
        LocalizacionFierro,
        idTipoCuerno,
        idTipoLocalizacionFierro,
        idTipoNariz,
        idTipoColorLM,
        idTipoColorAN,
        idTipoColorBN,
        idTipoNacimiento,
        DespigmentacionHocico,
        DespigmentacionOjos,
        DespigmentacionEntrepierna,
        DespigmentacionVientre,
        idPosicionPrefijo,
        IdPosConsLetra,
        idPosicIdentif,
        Comentarios,
        Criador,
        TatuajeOD,
        TatuajeOI,
        TieneCuernos,
        Color,
        NumeroAsociacionPadre,
        NumeroAsociacionMadre,
        EsReproductor,
        EsEmbrion,
        IdMadreReceptora,
        EdadEmbrion,
        EsCastrado,
        IdTipoParto,
        Microchip,
        NumeroParto,
        FechaParto,
        FechaCastrado,
        FechaDestete,
        FechaEntrada,
        FechaUltimaValorizacion,
        GuidAnimalOrigen,
        Raza,  // the whole composition (IDRaza, Num, Den, PorcentajeRaza)
        Cuenta
    };
    bool asignado(Campo c) const { return asignados_.test(static_cast<std::size_t>(c)); }

private:
    void asigna(Campo c) { asignados_.set(static_cast<std::size_t>(c)); }
    static std::size_t slot(int n);  // 1..4 to 0..3; 9 (subscript out of range) otherwise

    // ---- State of helper A (properties, load, numbering, searches) ----------------------
public:
    // The object's database; fails with 91 while it has none or it is closed.
    db::Database& base() const;
    // Step number passed to the controller by the procedures that keep one on the object.
    qint16 m_iPaso = -1;

private:
    std::shared_ptr<db::Database> base_;
    std::bitset<static_cast<std::size_t>(Campo::Cuenta)> asignados_;
    QString m_MensajeError;
    QDate m_FechaSalidaTemp;
    qint32 m_IDAnimal = -1;
    bool m_EsNuevoAnimal = true;
    QString m_Madre{};
    QString m_Familia{};
    QString m_Padre{};
    QString m_NombreAnimal{};
    QString m_NombreAlternoAnimal{};
    bool m_Sexo{};
    bool m_EsPajilla{};
    QDate m_FechaNacimiento{};
    QDate m_FechaRegistro{};
    double m_ValorIngreso{};
    double m_ValorActual{};
    double m_ValorSalida{};
    qint32 m_idMotivoIngreso{};
    bool m_Presente = true;
    QDate m_FechaIngresoGranja{};
    qint32 m_IDMotivoSalida{};
    QDate m_FechaSalidaGranja{};
    QString m_NumeroRegistro{};
    QString m_NumeroSiniiga{};
    QDate m_FechaIngresoSistema{};
    QString m_Puntaje{};
    qint32 m_IDPadre{};
    qint32 m_IDMadre{};
    qint32 m_idTipoConcepcion{};
    qint32 m_idTipoServicio{};
    bool m_RegistradoPorAsociacion{};
    qint32 m_idTipoDestete{};
    QString m_Tatuaje{};
    QString m_NombreFamiliar{};
    QString m_CertificadoADN{};
    qint32 m_idTipoLocalizacionTatuaje{};
    QString m_LocalizacionFierro{};
    qint32 m_idTipoCuerno{};
    qint32 m_idTipoLocalizacionFierro{};
    qint32 m_idTipoNariz{};
    qint32 m_idTipoColorLM{};
    qint32 m_idTipoColorAN{};
    qint32 m_idTipoColorBN{};
    qint32 m_idTipoNacimiento{};
    bool m_DespigmentacionHocico{};
    bool m_DespigmentacionOjos{};
    bool m_DespigmentacionEntrepierna{};
    bool m_DespigmentacionVientre{};
    qint32 m_idPosicionPrefijo{};
    qint32 m_IdPosConsLetra{};
    qint32 m_idPosicIdentif{};
    QString m_Comentarios{};
    QString m_Criador{};
    QString m_TatuajeOD{};
    QString m_TatuajeOI{};
    bool m_TieneCuernos{};
    QString m_Color{};
    QString m_NumeroAsociacionPadre{};
    QString m_NumeroAsociacionMadre{};
    bool m_EsReproductor{};
    bool m_EsEmbrion{};
    qint32 m_IdMadreReceptora{};
    QString m_EdadEmbrion{};
    bool m_EsCastrado{};
    qint32 m_IdTipoParto{};
    QString m_Microchip{};
    QString m_NumeroParto{};
    QDate m_FechaParto{};
    QDate m_FechaCastrado{};
    QDate m_FechaDestete{};
    QDate m_FechaEntrada{};
    QDate m_FechaUltimaValorizacion{};
    QString m_GuidAnimalOrigen{};
    std::array<qint32, 4> m_IDRaza{-1, -1, -1, -1};
    std::array<double, 4> m_Num{};
    std::array<double, 4> m_Den{};
    std::array<double, 4> m_PorcentajeRaza{-1, -1, -1, -1};

    // Everything a new object starts with, but the database binding.
    void valoresIniciales();
    // Sets MensajeError and hands the failure to the controller (code setters).
    // Returns false when the controller ends the setter.
    template <class F>
    bool setterConControl(const char* procedimiento, F&& f);

    // ---- State of helper B (saves) -------------------------------------------------------
    // True from the breed step of the full save to its end.
    bool m_bGrabado = false;

    // ---- State of helper C (breeds, straws, deletion, family, names) ---------------------

    // ---- State of helper D (queries, category, validation) -------------------------------
    std::shared_ptr<grid::DataGrid> m_rsPersonalizado;
};

}  // namespace corv
