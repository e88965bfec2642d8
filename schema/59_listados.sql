-- Saved queries of the listings engine (after every table they read), the offspring list
-- of the animal card, and the saved custom reports the report designer keeps.
-- Readers take the columns by name.

-- Each animal's last weighing: the latest dated Pesajes row with a weight (of two on its
-- day, the heavier). One row per animal, NULLs when it was never weighed, so that listings
-- joined to it keep every animal. Both values are read from the weighings' index alone.
-- Columns: IDAnimal, FechaUltimoPesaje, UltimoPeso.
CREATE VIEW sb_UltimoPesaje AS
SELECT a.IDAnimal AS IDAnimal,
       (SELECT u.Fecha FROM Pesajes u
        WHERE u.IDAnimal = a.IDAnimal AND u.Fecha IS NOT NULL AND u.Peso > 0
        ORDER BY u.Fecha DESC, u.Peso DESC LIMIT 1) AS FechaUltimoPesaje,
       (SELECT u.Peso FROM Pesajes u
        WHERE u.IDAnimal = a.IDAnimal AND u.Fecha IS NOT NULL AND u.Peso > 0
        ORDER BY u.Fecha DESC, u.Peso DESC LIMIT 1) AS UltimoPeso
FROM Animales a;

-- One row per dated calving: the lactation it opens. FinConParto is the day before the
-- cow's next dated calving, '9999-12-31' while there is none; FinSinParto the first
-- drying-off from the calving to that day, NULL when none; PrimerOrdeño the calving's
-- recorded first milking, else its first milk recording in the lactation, NULL while she
-- has not been milked in it.
-- Columns: IDAnimal, FechaParto, IDParto, PrimerOrdeño, FinSinParto, FinConParto.
CREATE VIEW sb_Lactancias AS
SELECT l.IDAnimal AS IDAnimal,
       l.FechaParto AS FechaParto,
       l.IDParto AS IDParto,
       coalesce(l.FechaPrimerControl,
                (SELECT min(c.Fecha) FROM ControlLechero c
                 WHERE c.IDAnimal = l.IDAnimal AND c.Fecha >= l.FechaParto
                   AND (l.Siguiente IS NULL OR c.Fecha < l.Siguiente))) AS "PrimerOrdeño",
       (SELECT min(s.Fecha) FROM Secado s
        WHERE s.IDAnimal = l.IDAnimal AND s.Fecha >= l.FechaParto
          AND (l.Siguiente IS NULL OR s.Fecha < l.Siguiente)) AS FinSinParto,
       CASE WHEN l.Siguiente IS NULL THEN '9999-12-31' ELSE date(l.Siguiente, '-1 day') END AS FinConParto
FROM (SELECT p.IDAnimal AS IDAnimal, p.Fecha AS FechaParto, p.IDParto AS IDParto,
             p.FechaPrimerControl AS FechaPrimerControl,
             (SELECT min(n.Fecha) FROM Partos n
              WHERE n.IDAnimal = p.IDAnimal AND n.Fecha > p.Fecha) AS Siguiente
      FROM Partos p
      WHERE p.Fecha IS NOT NULL) l;

-- The offspring of every animal, one row per offspring and parent (IDAnimal is the
-- mother or the father): its number and name, its parents' names, the breed and
-- category left to the listing calculator, its age today in months, its sex (-1/0), its
-- colour and its last weighing.
-- Columns: IDAnimal, IdHijo, NombreHijo, Madre, Padre, Raza, EdadHijo, SexoHijo, Color,
-- UltPesaje, Kg.
CREATE VIEW vw_ListHijosInventario AS
SELECT h.IDMadre AS IDAnimal, h.IDAnimal AS IdHijo, h.Nombre AS NombreHijo,
       (SELECT m.Nombre FROM Animales m WHERE m.IDAnimal = h.IDMadre) AS Madre,
       (SELECT s.Nombre FROM Animales s WHERE s.IDAnimal = h.IDPadre) AS Padre,
       'Calculado' AS Raza,
       round((julianday(today()) - julianday(h.Nacimiento)) / 30.416, 2) AS EdadHijo,
       h.Sexo AS SexoHijo, h.Color AS Color,
       u.FechaUltimoPesaje AS UltPesaje, u.UltimoPeso AS Kg
FROM Animales h
LEFT JOIN sb_UltimoPesaje u ON u.IDAnimal = h.IDAnimal
WHERE h.IDMadre > 0 AND h.EsPajilla = 0
UNION ALL
SELECT h.IDPadre, h.IDAnimal, h.Nombre,
       (SELECT m.Nombre FROM Animales m WHERE m.IDAnimal = h.IDMadre),
       (SELECT s.Nombre FROM Animales s WHERE s.IDAnimal = h.IDPadre),
       'Calculado',
       round((julianday(today()) - julianday(h.Nacimiento)) / 30.416, 2),
       h.Sexo, h.Color, u.FechaUltimoPesaje, u.UltimoPeso
FROM Animales h
LEFT JOIN sb_UltimoPesaje u ON u.IDAnimal = h.IDAnimal
WHERE h.IDPadre > 0 AND h.EsPajilla = 0;
-- The father's offspring are found by the index, as the mother's are.
CREATE INDEX IX_Animales_IDPadre ON Animales (IDPadre);

-- The saved custom reports: a header per report (the one being designed has an empty
-- Nombre) and one detail row per saved filter, custom field and operation.
CREATE TABLE PersonalizadoDatos (
    IDPersonalizadoDatos INTEGER PRIMARY KEY AUTOINCREMENT,
    Nombre VARCHAR(255) COLLATE NOCASE_ES,
    Tipo INTEGER
);
CREATE TABLE PersonalizadoDetalle (
    IDPersonalizadoDetalle INTEGER PRIMARY KEY AUTOINCREMENT,
    IDPersonalizadoDatos INTEGER,
    IDFiltroPersonalizado INTEGER,
    IDCampoPersonalizado INTEGER,
    IdTotalesOperaciones INTEGER
);
CREATE INDEX IX_PersonalizadoDetalle_IDPersonalizadoDatos ON PersonalizadoDetalle (IDPersonalizadoDatos);
