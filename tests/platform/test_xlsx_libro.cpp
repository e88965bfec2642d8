// The workbook writer: what is written reads back with its types, formats and
// properties; a failed or abandoned write never damages a file already at the path.
#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QTemporaryDir>

#include "platform/core/error.h"
#include "platform/core/paths.h"
#include "platform/xlsx/workbook.h"
#include "platform/test_xlsx_lector.h"

using corv::test::LectorXlsx;
using corv::xlsx::Workbook;

namespace {

QByteArray leer(const QString& ruta) {
    QFile f(ruta);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

int numeroDeError(const std::function<void()>& f) {
    try {
        f();
    } catch (const corv::Error& e) {
        return e.numero();
    }
    return 0;
}

}  // namespace

TEST(XlsxLibro, CellsReadBackWithTheirTypesAndFormats) {
    QTemporaryDir dir;
    const QString ruta = dir.filePath(QStringLiteral("datos.xlsx"));
    {
        Workbook wb(ruta);
        auto& h = wb.addSheet(QStringLiteral("Hoja1"));
        wb.setProperties({QStringLiteral("Título ñ"), QStringLiteral("Asunto"), QStringLiteral("Corval")});
        h.writeText(1, 1, QStringLiteral("Ñandú €"));
        h.writeNumber(1, 2, 1234.5);
        h.writeDate(2, 1, QDate(2024, 3, 15));
        h.writeDateTime(2, 2, QDateTime(QDate(2024, 3, 15), QTime(6, 30)));
        h.writeValue(3, 1, QVariant(qlonglong(-7)));
        h.writeValue(3, 2, QVariant(true));
        h.writeValue(3, 3, QVariant());  // null: nothing
        h.writeValue(3, 4, QVariant(QStringLiteral("texto")));
        h.writeValue(3, 5, QVariant(QDate(1999, 12, 31)));
        h.setColumnWidth(1, 30);
        wb.addSheet(QStringLiteral("Otra"));
        wb.close();
    }
    LectorXlsx x(ruta);
    ASSERT_TRUE(x.ok());
    EXPECT_EQ(x.hojas(), (QStringList{QStringLiteral("Hoja1"), QStringLiteral("Otra")}));
    EXPECT_EQ(x.propiedad(QStringLiteral("title")), QStringLiteral("Título ñ"));
    EXPECT_EQ(x.propiedad(QStringLiteral("subject")), QStringLiteral("Asunto"));
    EXPECT_EQ(x.propiedad(QStringLiteral("creator")), QStringLiteral("Corval"));

    const QString h = QStringLiteral("Hoja1");
    EXPECT_EQ(x.texto(h, 1, 1), QStringLiteral("Ñandú €"));
    auto n = x.celda(h, 1, 2);
    ASSERT_TRUE(n && n->numero);
    EXPECT_DOUBLE_EQ(n->valor, 1234.5);
    EXPECT_EQ(n->formato, QStringLiteral("General"));

    auto d = x.celda(h, 2, 1);
    ASSERT_TRUE(d && d->numero);
    EXPECT_DOUBLE_EQ(d->valor, 45366);  // 15/03/2024 as a serial day
    EXPECT_EQ(d->formato, QStringLiteral("dd/mm/yyyy"));
    auto dt = x.celda(h, 2, 2);
    ASSERT_TRUE(dt);
    EXPECT_DOUBLE_EQ(dt->valor, 45366.270833333336);
    EXPECT_EQ(dt->formato, QStringLiteral("dd/mm/yyyy hh:mm:ss"));

    EXPECT_DOUBLE_EQ(x.celda(h, 3, 1)->valor, -7);
    EXPECT_DOUBLE_EQ(x.celda(h, 3, 2)->valor, -1);  // true as the system stores it
    EXPECT_FALSE(x.celda(h, 3, 3).has_value());
    EXPECT_EQ(x.texto(h, 3, 4), QStringLiteral("texto"));
    EXPECT_EQ(x.celda(h, 3, 5)->formato, QStringLiteral("dd/mm/yyyy"));
}

TEST(XlsxLibro, AFileAtThePathChangesOnlyOnASuccessfulClose) {
    QTemporaryDir dir;
    const QString ruta = dir.filePath(QStringLiteral("existente.xlsx"));
    {
        QFile f(ruta);
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        f.write("contenido anterior");
    }
    {
        Workbook wb(ruta);
        wb.addSheet(QStringLiteral("Hoja1")).writeText(1, 1, QStringLiteral("nuevo"));
        // abandoned without close()
    }
    EXPECT_EQ(leer(ruta), QByteArray("contenido anterior"));
    EXPECT_EQ(QDir(dir.path()).entryList(QDir::Files | QDir::Hidden).size(), 1);  // no temporary left

    {
        Workbook wb(ruta);
        wb.addSheet(QStringLiteral("Hoja1")).writeText(1, 1, QStringLiteral("nuevo"));
        wb.close();
    }
    LectorXlsx x(ruta);
    ASSERT_TRUE(x.ok());
    EXPECT_EQ(x.texto(QStringLiteral("Hoja1"), 1, 1), QStringLiteral("nuevo"));
    EXPECT_EQ(QDir(dir.path()).entryList(QDir::Files | QDir::Hidden).size(), 1);
}

TEST(XlsxLibro, FailuresCarryTheSystemsNumbers) {
    QTemporaryDir dir;
    Workbook wb(dir.filePath(QStringLiteral("a.xlsx")));
    auto& h = wb.addSheet(QStringLiteral("Hoja1"));
    struct Caso {
        const char* que;
        std::function<void()> f;
        int numero;
    } casos[] = {
        {"row 0", [&] { h.writeText(0, 1, QStringLiteral("x")); }, 6},
        {"past the last row", [&] { h.writeNumber(corv::xlsx::kMaxRows + 1, 1, 1); }, 6},
        {"past the last column", [&] { h.writeNumber(1, corv::xlsx::kMaxColumns + 1, 1); }, 6},
        {"last cell", [&] { h.writeNumber(corv::xlsx::kMaxRows, corv::xlsx::kMaxColumns, 1); }, 0},
        {"repeated sheet", [&] { wb.addSheet(QStringLiteral("Hoja1")); }, 5},
        {"sheet name with /", [&] { wb.addSheet(QStringLiteral("a/b")); }, 5},
        {"empty sheet name", [&] { wb.addSheet(QString()); }, 5},
    };
    for (const auto& c : casos) EXPECT_EQ(numeroDeError(c.f), c.numero) << c.que;

    // A folder that does not exist: 75, and nothing is left behind.
    Workbook sinCarpeta(dir.filePath(QStringLiteral("no/existe/b.xlsx")));
    sinCarpeta.addSheet(QStringLiteral("Hoja1"));
    EXPECT_EQ(numeroDeError([&] { sinCarpeta.close(); }), corv::xlsx::kPathError);
    EXPECT_FALSE(QFileInfo::exists(dir.filePath(QStringLiteral("no"))));
}

TEST(XlsxLibro, LongTextKeepsItsBeginningUpToTheCellLimit) {
    QTemporaryDir dir;
    const QString ruta = dir.filePath(QStringLiteral("largo.xlsx"));
    const QString largo = QString(corv::xlsx::kMaxTextLength + 10, QLatin1Char('x'));
    {
        Workbook wb(ruta);
        wb.addSheet(QStringLiteral("Hoja1")).writeText(1, 1, largo);
        wb.close();
    }
    EXPECT_EQ(LectorXlsx(ruta).texto(QStringLiteral("Hoja1"), 1, 1), largo.left(corv::xlsx::kMaxTextLength));
}

TEST(XlsxLibro, TheShippedWorkbookTemplateHasItsSheet) {
    LectorXlsx x(corv::paths::programFile(QStringLiteral("Plantilla.excel")));
    ASSERT_TRUE(x.ok());
    EXPECT_EQ(x.hojas(), QStringList{QStringLiteral("Hoja1")});
}
