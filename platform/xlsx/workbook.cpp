#include "platform/xlsx/workbook.h"

#include <xlsxwriter.h>

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QRandomGenerator>
#include <cstdio>
#include <vector>

#include "platform/core/error.h"

namespace corv::xlsx {

struct Workbook::Impl {
    QString path;
    QString temp;
    lxw_workbook* wb = nullptr;
    lxw_format* date = nullptr;
    lxw_format* dateTime = nullptr;
    std::vector<std::unique_ptr<Sheet>> sheets;
    // libxlsxwriter keeps pointers to the property texts until the file is written.
    QByteArray title, subject, author;
    lxw_doc_properties props{};
    bool closed = false;
};

namespace {

Error pathError(const QString& path, const QString& detail) {
    return Error(kPathError, QStringLiteral("Error de acceso a la ruta o el archivo: %1 (%2)")
                                 .arg(QDir::toNativeSeparators(path), detail));
}

lxw_datetime toLxw(const QDate& d, const QTime& t = QTime(0, 0)) {
    lxw_datetime v{};
    v.year = d.year();
    v.month = d.month();
    v.day = d.day();
    v.hour = t.hour();
    v.min = t.minute();
    v.sec = t.second() + t.msec() / 1000.0;
    return v;
}

void fail(lxw_error e, const char* what) {
    if (e == LXW_NO_ERROR) return;
    throw Error(nerr::InvalidCall, QStringLiteral("%1: %2").arg(QLatin1String(what), QString::fromUtf8(lxw_strerror(e))));
}

}  // namespace

Workbook::Workbook(const QString& path) : d(std::make_unique<Impl>()) {
    d->path = QFileInfo(path).absoluteFilePath();
    const QFileInfo fi(d->path);
    d->temp = fi.absolutePath() + QStringLiteral("/.") + fi.fileName() +
              QStringLiteral(".%1.tmp").arg(QRandomGenerator::global()->generate(), 8, 16, QLatin1Char('0'));
    d->wb = workbook_new(QFile::encodeName(d->temp).constData());
    if (!d->wb) throw pathError(d->path, QStringLiteral("no se pudo crear el libro"));
    d->date = workbook_add_format(d->wb);
    format_set_num_format(d->date, "dd/mm/yyyy");
    d->dateTime = workbook_add_format(d->wb);
    format_set_num_format(d->dateTime, "dd/mm/yyyy hh:mm:ss");
}

Workbook::~Workbook() {
    if (d->wb && !d->closed) lxw_workbook_free(d->wb);
}

Sheet& Workbook::addSheet(const QString& name) {
    if (d->closed) throw Error(nerr::ObjectInvalid, QStringLiteral("El libro ya fue cerrado"));
    const QByteArray n = name.toUtf8();
    if (name.isEmpty() || workbook_validate_sheet_name(d->wb, n.constData()) != LXW_NO_ERROR)
        throw Error(nerr::InvalidCall, QStringLiteral("Nombre de hoja no válido: %1").arg(name));
    lxw_worksheet* ws = workbook_add_worksheet(d->wb, n.constData());
    if (!ws) throw Error(nerr::InvalidCall, QStringLiteral("No se pudo agregar la hoja %1").arg(name));
    d->sheets.push_back(std::unique_ptr<Sheet>(new Sheet(this, ws, name)));
    return *d->sheets.back();
}

Sheet& Workbook::sheet(int index) {
    if (index < 0 || index >= static_cast<int>(d->sheets.size()))
        throw Error(nerr::ItemNotFound, QStringLiteral("La hoja %1 no existe").arg(index));
    return *d->sheets[static_cast<std::size_t>(index)];
}

int Workbook::sheetCount() const { return static_cast<int>(d->sheets.size()); }

void Workbook::setProperties(const Properties& p) {
    d->title = p.title.toUtf8();
    d->subject = p.subject.toUtf8();
    d->author = p.author.toUtf8();
    d->props = lxw_doc_properties{};
    d->props.title = d->title.data();
    d->props.subject = d->subject.data();
    d->props.author = d->author.data();
    fail(workbook_set_properties(d->wb, &d->props), "propiedades del libro");
}

void Workbook::close() {
    if (d->closed) return;
    if (d->sheets.empty()) addSheet(QStringLiteral("Hoja1"));  // a workbook needs one sheet
    d->closed = true;
    const lxw_error e = workbook_close(d->wb);  // frees the workbook in every case
    d->wb = nullptr;
    if (e != LXW_NO_ERROR) {
        QFile::remove(d->temp);
        throw pathError(d->path, QString::fromUtf8(lxw_strerror(e)));
    }
    // rename(2) replaces the target in one step.
    if (std::rename(QFile::encodeName(d->temp).constData(), QFile::encodeName(d->path).constData()) != 0) {
        QFile::remove(d->temp);
        throw pathError(d->path, QStringLiteral("no se pudo reemplazar el archivo"));
    }
}

bool Workbook::closed() const { return d->closed; }
const QString& Workbook::path() const { return d->path; }

void Sheet::check(int row, int column) const {
    if (book_->d->closed) throw Error(nerr::ObjectInvalid, QStringLiteral("El libro ya fue cerrado"));
    if (row < 1 || row > kMaxRows || column < 1 || column > kMaxColumns)
        throw Error(nerr::Overflow, QStringLiteral("Desbordamiento: la celda (%1, %2) está fuera de la hoja").arg(row).arg(column));
}

void Sheet::writeText(int row, int column, const QString& text) {
    check(row, column);
    // A cell holds at most 32,767 characters; longer texts keep their beginning.
    const QByteArray t = (text.size() > kMaxTextLength ? text.left(kMaxTextLength) : text).toUtf8();
    fail(worksheet_write_string(ws_, static_cast<lxw_row_t>(row - 1), static_cast<lxw_col_t>(column - 1),
                                t.constData(), nullptr),
         "escribir texto");
}

void Sheet::writeNumber(int row, int column, double value) {
    check(row, column);
    fail(worksheet_write_number(ws_, static_cast<lxw_row_t>(row - 1), static_cast<lxw_col_t>(column - 1), value, nullptr),
         "escribir número");
}

void Sheet::writeDate(int row, int column, const QDate& date) {
    check(row, column);
    if (!date.isValid()) return;
    lxw_datetime v = toLxw(date);
    fail(worksheet_write_datetime(ws_, static_cast<lxw_row_t>(row - 1), static_cast<lxw_col_t>(column - 1), &v,
                                  book_->d->date),
         "escribir fecha");
}

void Sheet::writeDateTime(int row, int column, const QDateTime& dateTime) {
    check(row, column);
    if (!dateTime.isValid()) return;
    lxw_datetime v = toLxw(dateTime.date(), dateTime.time());
    fail(worksheet_write_datetime(ws_, static_cast<lxw_row_t>(row - 1), static_cast<lxw_col_t>(column - 1), &v,
                                  book_->d->dateTime),
         "escribir fecha");
}

void Sheet::writeValue(int row, int column, const QVariant& value) {
    check(row, column);
    if (!value.isValid() || value.isNull()) return;
    switch (value.typeId()) {
    case QMetaType::Bool: writeNumber(row, column, value.toBool() ? -1 : 0); return;
    case QMetaType::Int: case QMetaType::UInt: case QMetaType::LongLong: case QMetaType::ULongLong:
    case QMetaType::Double: case QMetaType::Float: case QMetaType::Short: case QMetaType::UShort:
    case QMetaType::Long: case QMetaType::ULong:
        writeNumber(row, column, value.toDouble());
        return;
    case QMetaType::QDate: writeDate(row, column, value.toDate()); return;
    case QMetaType::QDateTime: writeDateTime(row, column, value.toDateTime()); return;
    default: writeText(row, column, value.toString()); return;
    }
}

void Sheet::setColumnWidth(int column, double width) {
    check(1, column);
    const auto c = static_cast<lxw_col_t>(column - 1);
    fail(worksheet_set_column(ws_, c, c, width, nullptr), "ancho de columna");
}

}  // namespace corv::xlsx
