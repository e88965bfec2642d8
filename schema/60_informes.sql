-- The report engine: the indicator table the report families write and print, the view of
-- the animals' stays that the analysed population starts from, its work tables, and the
-- saved definitions of the custom reports.

-- One row per indicator code (1 to 305), one value column per report column (1 to 12).
-- The rows ship with the template; the upgrade copies any the farm file lacks. Reports only
-- overwrite cells of their own rows.
CREATE TABLE InformePorTiempo (
    "Número" INTEGER PRIMARY KEY,
    Descripcion VARCHAR(255),
    "1" DOUBLE, "2" DOUBLE, "3" DOUBLE, "4" DOUBLE, "5" DOUBLE, "6" DOUBLE,
    "7" DOUBLE, "8" DOUBLE, "9" DOUBLE, "10" DOUBLE, "11" DOUBLE, "12" DOUBLE
);
WITH RECURSIVE codigos(n) AS (SELECT 1 UNION ALL SELECT n + 1 FROM codigos WHERE n < 305)
INSERT INTO InformePorTiempo ("Número") SELECT n FROM codigos;

-- The animals' stays on the farm, one row per stay: each entry to the first exit on or
-- after it (NULL while the animal is on the farm); an animal without entry rows has one
-- stay from Fechaingresogranja to Fechadesalida. Straws are not animals.
-- Columns: IDAnimal, FechaEntrada, FechaSalida, sexo, nacimiento, FechaDestete, rep.
CREATE VIEW vw_InformePorTiempo AS
SELECT e.IDAnimal AS IDAnimal,
       e.Fecha AS FechaEntrada,
       (SELECT min(s.Fecha) FROM SalidaAnimales s
        WHERE s.IDAnimal = e.IDAnimal AND s.Fecha >= e.Fecha) AS FechaSalida,
       a.Sexo AS sexo,
       a.Nacimiento AS nacimiento,
       a.FechaDestete AS FechaDestete,
       a.Rep AS rep
FROM EntradaAnimales e
INNER JOIN Animales a ON a.IDAnimal = e.IDAnimal
WHERE coalesce(a.EsPajilla, 0) = 0 AND e.Fecha IS NOT NULL
UNION ALL
SELECT a.IDAnimal, a.FechaIngresoGranja, a.Fechadesalida, a.Sexo, a.Nacimiento, a.FechaDestete, a.Rep
FROM Animales a
WHERE coalesce(a.EsPajilla, 0) = 0
  AND NOT EXISTS (SELECT 1 FROM EntradaAnimales e WHERE e.IDAnimal = a.IDAnimal AND e.Fecha IS NOT NULL);
CREATE INDEX IX_SalidaAnimales_IDAnimalFecha ON SalidaAnimales (IDAnimal, Fecha);
-- The parity windows walk an animal's calvings by number; the day counters read every
-- calving, and every conception of the palpations, from these indexes alone (the tables
-- are wider and cost far more to read whole).
CREATE INDEX IX_Partos_IDAnimalIDParto ON Partos (IDAnimal, IDParto, Fecha);
CREATE INDEX IX_Palpaciones_Gestacion ON Palpaciones (IDAnimal, Fecha, DiasGestacion);
-- The membership windows take a group's or a paddock's stays from these indexes alone.
CREATE INDEX IX_Grupos_Estancias ON Grupos (IDGrupo, FechaEntrada, FechaSalida, IDAnimal);
CREATE INDEX IX_Pastoreo_Estancias ON Pastoreo (IDPotrero, FechaEntrada, FechaSalida, IDAnimal);

-- Work tables of a report run, rebuilt by every run with the same definition: the analysed
-- population, its parity windows and its membership windows. The families test membership
-- with EXISTS against IncluidosDinamicos, hence its index.
CREATE TABLE Incluidos (IDAnimal INTEGER, Confirmado BOOLEAN);
CREATE INDEX IX_Incluidos_IDAnimal ON Incluidos (IDAnimal);
CREATE TABLE TempParto (
    IDAnimal INTEGER,
    FechaInicio1 DATE, FechaFin1 DATE, FechaInicio2 DATE, FechaFin2 DATE,
    FechaInicial DATE, FechaFinal DATE
);
CREATE INDEX IX_TempParto_IDAnimal ON TempParto (IDAnimal);
CREATE TABLE IncluidosDinamicos (IDAnimal INTEGER, FechaInicio DATE, FechaFin DATE);
CREATE INDEX IX_IncluidosDinamicos_IDAnimal ON IncluidosDinamicos (IDAnimal, FechaInicio);

-- Saved filters of the custom reports and their criteria (the four columns of Filtro).
CREATE TABLE FiltroPersonalizado (
    IDFiltroPersonalizado INTEGER PRIMARY KEY AUTOINCREMENT,
    Nombre VARCHAR(255) COLLATE NOCASE_ES
);
CREATE TABLE FiltroPersonalizadoDetalle (
    IDFiltroPersonalizadoDetalle INTEGER PRIMARY KEY AUTOINCREMENT,
    IDFiltroPersonalizado INTEGER,
    Subsistema VARCHAR(255),
    Item VARCHAR(255),
    Tipo INTEGER,
    Valor VARCHAR(255),
    Creado DATETIME DEFAULT {{AHORA}},
    Modificado DATETIME DEFAULT {{AHORA}},
    GuidFiltroPersonalizadoDetalle TEXT COLLATE NOCASE DEFAULT {{GUID}}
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
