-- Saved filters of the custom reports and their criteria (the four columns of Filtro).
CREATE TABLE FiltroPersonalizado (
    IDFiltroPersonalizado INTEGER PRIMARY KEY AUTOINCREMENT,
    Nombre VARCHAR(255) COLLATE NOCASE_ES
);
CREATE TABLE FiltroPersonalizadoDetalle (
    IDFiltroPersonalizado INTEGER,
    Subsistema VARCHAR(255),
    Item VARCHAR(255),
    Tipo INTEGER,
    Valor VARCHAR(255)
);
CREATE INDEX IX_FiltroPersonalizadoDetalle_ID ON FiltroPersonalizadoDetalle (IDFiltroPersonalizado);
-- Custom fields: a caption and the expression that computes it.
CREATE TABLE CampoPersonalizado (
    IDCampoPersonalizado INTEGER PRIMARY KEY AUTOINCREMENT,
    Nombre VARCHAR(255) COLLATE NOCASE_ES,
    Tipo INTEGER,
    Consulta TEXT,
    Activo BOOLEAN DEFAULT -1
);
-- The aggregate operations of the custom reports, by code.
CREATE TABLE TotalesOperaciones (
    IdTotalesOperaciones INTEGER PRIMARY KEY,
    Operacion VARCHAR(50)
);
INSERT INTO TotalesOperaciones (IdTotalesOperaciones, Operacion) VALUES
    (1, 'No.Datos'), (2, 'Sumatoria'), (3, 'Promedio'), (4, 'Máximo'), (5, 'Mínimo'), (6, 'Mediana'),
    (7, 'Agrupamientos');
-- The result grid of a custom report: one row per (filter, field, operation), one value
-- column per report column (a period, at most 12, or a category, at most 50).
CREATE TABLE InformePorTiempoPersonalizado (
    IDFiltro INTEGER, IDVariable INTEGER, IDOperacion INTEGER,
    "1" DOUBLE, "2" DOUBLE, "3" DOUBLE, "4" DOUBLE, "5" DOUBLE, "6" DOUBLE, "7" DOUBLE, "8" DOUBLE,
    "9" DOUBLE, "10" DOUBLE, "11" DOUBLE, "12" DOUBLE, "13" DOUBLE, "14" DOUBLE, "15" DOUBLE, "16" DOUBLE,
    "17" DOUBLE, "18" DOUBLE, "19" DOUBLE, "20" DOUBLE, "21" DOUBLE, "22" DOUBLE, "23" DOUBLE, "24" DOUBLE,
    "25" DOUBLE, "26" DOUBLE, "27" DOUBLE, "28" DOUBLE, "29" DOUBLE, "30" DOUBLE, "31" DOUBLE, "32" DOUBLE,
    "33" DOUBLE, "34" DOUBLE, "35" DOUBLE, "36" DOUBLE, "37" DOUBLE, "38" DOUBLE, "39" DOUBLE, "40" DOUBLE,
    "41" DOUBLE, "42" DOUBLE, "43" DOUBLE, "44" DOUBLE, "45" DOUBLE, "46" DOUBLE, "47" DOUBLE, "48" DOUBLE,
    "49" DOUBLE, "50" DOUBLE
);
