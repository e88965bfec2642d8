#pragma once
// Reads back a written .xlsx (a zip of XML parts) so tests can check sheets, cells,
// number formats and document properties. Tests only.
#include <zip.h>

#include <QFile>
#include <QHash>
#include <QMap>
#include <QString>
#include <QStringList>
#include <optional>
#include <pugixml.hpp>

namespace corv::test {

class LectorXlsx {
public:
    struct Celda {
        bool numero = false;
        QString texto;   // text, or the number as written in the file
        double valor = 0;
        QString formato; // number format code ("General" when none)
    };

    explicit LectorXlsx(const QString& ruta) {
        int err = 0;
        zip_t* z = zip_open(QFile::encodeName(ruta).constData(), ZIP_RDONLY, &err);
        if (!z) return;
        const auto leer = [&](const char* nombre) -> std::optional<QByteArray> {
            zip_stat_t st;
            if (zip_stat(z, nombre, 0, &st) != 0) return std::nullopt;
            zip_file_t* f = zip_fopen(z, nombre, 0);
            if (!f) return std::nullopt;
            QByteArray b(static_cast<qsizetype>(st.size), Qt::Uninitialized);
            const auto n = zip_fread(f, b.data(), st.size);
            zip_fclose(f);
            if (n < 0) return std::nullopt;
            b.resize(static_cast<qsizetype>(n));
            return b;
        };
        const auto libro = leer("xl/workbook.xml");
        const auto rels = leer("xl/_rels/workbook.xml.rels");
        if (!libro || !rels) {
            zip_close(z);
            return;
        }
        pugi::xml_document dl, dr, ds, dt, dp;
        dl.load_buffer(libro->constData(), static_cast<size_t>(libro->size()));
        dr.load_buffer(rels->constData(), static_cast<size_t>(rels->size()));
        QHash<QString, QString> destinos;
        for (auto r : dr.child("Relationships").children("Relationship"))
            destinos.insert(QString::fromUtf8(r.attribute("Id").value()), QString::fromUtf8(r.attribute("Target").value()));

        QStringList compartidos;
        if (const auto ss = leer("xl/sharedStrings.xml")) {
            ds.load_buffer(ss->constData(), static_cast<size_t>(ss->size()));
            for (auto si : ds.child("sst").children("si")) compartidos << textoDe(si);
        }
        QHash<int, QString> formatos;  // style index -> format code
        if (const auto st = leer("xl/styles.xml")) {
            dt.load_buffer(st->constData(), static_cast<size_t>(st->size()));
            QHash<int, QString> codigos{{0, QStringLiteral("General")}, {14, QStringLiteral("m/d/yyyy")}};
            for (auto f : dt.child("styleSheet").child("numFmts").children("numFmt"))
                codigos.insert(f.attribute("numFmtId").as_int(), QString::fromUtf8(f.attribute("formatCode").value()));
            int i = 0;
            for (auto xf : dt.child("styleSheet").child("cellXfs").children("xf"))
                formatos.insert(i++, codigos.value(xf.attribute("numFmtId").as_int(), QStringLiteral("?")));
        }
        if (const auto core = leer("docProps/core.xml")) {
            dp.load_buffer(core->constData(), static_cast<size_t>(core->size()));
            for (auto n : dp.first_child().children()) {
                const QString nombre = QString::fromUtf8(n.name()).section(QLatin1Char(':'), -1);
                propiedades_.insert(nombre, QString::fromUtf8(n.text().get()));
            }
        }
        for (auto s : dl.child("workbook").child("sheets").children("sheet")) {
            const QString nombre = QString::fromUtf8(s.attribute("name").value());
            hojas_ << nombre;
            QString destino = destinos.value(QString::fromUtf8(s.attribute("r:id").value()));
            if (destino.startsWith(QLatin1Char('/'))) destino = destino.mid(1);
            else destino = QStringLiteral("xl/") + destino;
            const auto datos = leer(destino.toUtf8().constData());
            if (!datos) continue;
            pugi::xml_document dh;
            dh.load_buffer(datos->constData(), static_cast<size_t>(datos->size()));
            auto& celdas = celdas_[nombre];
            for (auto fila : dh.child("worksheet").child("sheetData").children("row"))
                for (auto c : fila.children("c")) {
                    const auto [f, col] = posicion(QString::fromUtf8(c.attribute("r").value()));
                    Celda celda;
                    celda.formato = formatos.value(c.attribute("s").as_int(0), QStringLiteral("General"));
                    const QString tipo = QString::fromUtf8(c.attribute("t").value());
                    if (tipo == QLatin1String("s")) {
                        celda.texto = compartidos.value(c.child("v").text().as_int());
                    } else if (tipo == QLatin1String("inlineStr")) {
                        celda.texto = textoDe(c.child("is"));
                    } else if (tipo == QLatin1String("str")) {
                        celda.texto = QString::fromUtf8(c.child("v").text().get());
                    } else if (c.child("v")) {
                        celda.numero = true;
                        celda.texto = QString::fromUtf8(c.child("v").text().get());
                        celda.valor = c.child("v").text().as_double();
                    } else {
                        continue;
                    }
                    celdas.insert(clave(f, col), celda);
                    if (f > ultima_[nombre]) ultima_[nombre] = f;
                }
        }
        zip_close(z);
        ok_ = true;
    }

    bool ok() const { return ok_; }
    const QStringList& hojas() const { return hojas_; }
    QString propiedad(const QString& nombre) const { return propiedades_.value(nombre); }  // title, subject, creator
    std::optional<Celda> celda(const QString& hoja, int fila, int columna) const {
        const auto h = celdas_.constFind(hoja);
        if (h == celdas_.constEnd()) return std::nullopt;
        const auto c = h->constFind(clave(fila, columna));
        if (c == h->constEnd()) return std::nullopt;
        return *c;
    }
    // The cell's text ("" when empty); numbers as written in the file.
    QString texto(const QString& hoja, int fila, int columna) const {
        const auto c = celda(hoja, fila, columna);
        return c ? c->texto : QString();
    }
    int ultimaFila(const QString& hoja) const { return ultima_.value(hoja, 0); }
    int celdasEscritas(const QString& hoja) const { return static_cast<int>(celdas_.value(hoja).size()); }

private:
    static qint64 clave(int fila, int columna) { return static_cast<qint64>(fila) * 100000 + columna; }
    static std::pair<int, int> posicion(const QString& ref) {
        int col = 0, i = 0;
        while (i < ref.size() && ref.at(i).isLetter()) col = col * 26 + (ref.at(i++).toUpper().unicode() - 'A' + 1);
        return {ref.mid(i).toInt(), col};
    }
    static QString textoDe(pugi::xml_node n) {
        QString t;
        for (auto x : n.select_nodes(".//t")) t += QString::fromUtf8(x.node().text().get());
        return t;
    }

    bool ok_ = false;
    QStringList hojas_;
    QMap<QString, QString> propiedades_;
    QHash<QString, QHash<qint64, Celda>> celdas_;
    QHash<QString, int> ultima_;
};

}  // namespace corv::test
