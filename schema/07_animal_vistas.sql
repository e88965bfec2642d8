-- Saved queries over an animal's reproduction that the animal record, the listings and
-- the listing calculator read, and the general inventory listings' sources.
-- Readers take the columns by name, some by position: keep each view's column order.
-- cns_Razas, the breed composition, stands beside its catalogue (58_animal_razas.sql).

-- The herd categories the category rule names by id (CCategoria): age bands per sex by
-- Maxima (months, exclusive upper limit; edited in the parameters window) and the adult
-- rows, which never match by age (Maxima 240 or more).
INSERT OR IGNORE INTO Categorias (IDCategoria, Nombre, Sexo, Maxima, Etiqueta) VALUES
    (1, 'Hembra Lactante', -1, 8, 'Hembra Lactante'),
    (2, 'Macho Lactante', 0, 8, 'Macho Lactante'),
    (3, 'Hembra Crecimiento I', -1, 18, 'Hembra Crecimiento I'),
    (4, 'Macho Crecimiento I', 0, 18, 'Macho Crecimiento I'),
    (5, 'Hembra Crecimiento II', -1, 30, 'Hembra Crecimiento II'),
    (6, 'Macho Crecimiento II', 0, 24, 'Macho Crecimiento II'),
    (7, 'Novilla Vientre', -1, 240, 'Novilla Vientre'),
    (8, 'Macho Ceba', 0, 240, 'Macho Ceba'),
    (9, 'Vaca', -1, 240, 'Vaca'),
    (10, 'Toro', 0, 240, 'Toro');

-- Each animal's last calving: the latest dated Partos row, whatever its date (a calving
-- dated after a listing's projection date is still the last one). One row per animal, with
-- NULLs when it has no dated calving, so that listings joined to it keep every animal.
-- Columns: IDAnimal, FechaUltimoParto, NumUltimoParto (its IDParto), IDCria (its calf).
CREATE VIEW sb_UltimoParto AS
SELECT a.IDAnimal AS IDAnimal,
       p.Fecha AS FechaUltimoParto,
       p.IDParto AS NumUltimoParto,
       p.IDCria AS IDCria
FROM Animales a
LEFT JOIN Partos p ON p.rowid = (SELECT u.rowid FROM Partos u
                                 WHERE u.IDAnimal = a.IDAnimal AND u.Fecha IS NOT NULL
                                 ORDER BY u.Fecha DESC, u.IDParto DESC LIMIT 1);

-- The conception date of each female's current pregnancy: her latest palpation after her
-- last dated calving, when it found her pregnant (DiasGestacion above 0), less its days of
-- gestation; none when an abortion followed that conception. One row per animal,
-- FechaConcepcion NULL when there is no current pregnancy.
-- Columns: IDAnimal, FechaConcepcion.
CREATE VIEW sb_FechaConcepcion AS
SELECT a.IDAnimal AS IDAnimal,
       (SELECT date(pa.Fecha, '-' || CAST(pa.DiasGestacion AS INTEGER) || ' days')
        FROM Palpaciones pa
        WHERE pa.rowid = (SELECT u.rowid FROM Palpaciones u
                          WHERE u.IDAnimal = a.IDAnimal
                            AND julianday(u.Fecha) > coalesce((SELECT MAX(julianday(pt.Fecha)) FROM Partos pt
                                                               WHERE pt.IDAnimal = a.IDAnimal), 0)
                          ORDER BY u.Fecha DESC LIMIT 1)
          AND pa.DiasGestacion > 0
          AND NOT EXISTS (SELECT 1 FROM Abortos ab
                          WHERE ab.IDAnimal = a.IDAnimal
                            AND julianday(ab.Fecha) >= julianday(pa.Fecha) - pa.DiasGestacion)) AS FechaConcepcion
FROM Animales a;

-- The day from which a female counts as fit for service: her birth date plus the upper
-- age limit of category 5 ("Hembra Crecimiento II"), in months of 30.416 days rounded to
-- whole days. No row for a male, for a female without a birth date, or without that limit.
-- Columns: IDAnimal, FechaApta.
CREATE VIEW sb_FechaApta AS
SELECT a.IDAnimal AS IDAnimal,
       date(a.Nacimiento, '+' || CAST(round(round(c.Maxima) * 30.416) AS INTEGER) || ' days') AS FechaApta
FROM Animales a
INNER JOIN Categorias c ON c.IDCategoria = 5
WHERE a.Sexo <> 0 AND a.Nacimiento IS NOT NULL AND c.Maxima IS NOT NULL;

-- General inventory (listing 1): the animals in the farm at the projection date of
-- FechasListados (today while it has none), straws excluded, each with its latest weighing
-- on or before that date. Every column is text, in the order the listing page shows them:
-- Animal (the number), Nombre (the identification), NombreAlterno, Madre and Padre (names;
-- "0" when unknown, shown as " -"), Raza and Categoria ("Calculado": filled by the listing
-- calculator), Edad (months), Sexo (-1/0), Color, Fecha and Peso of the weighing (of two on
-- its day, the heavier). The animals come from IX_Animales_Inventario in name order, the
-- parents' names from IX_Animales_IDNombre and the weighing from the weighings' index: no
-- animal's row is read. Dates compare as their ISO texts: on or before P is before P1.
CREATE VIEW vw_ListInventario AS
SELECT CAST(a.IDAnimal AS TEXT) AS Animal,
       a.Nombre AS Nombre,
       a.NombreAlterno AS NombreAlterno,
       coalesce((SELECT m.Nombre FROM Animales m INDEXED BY IX_Animales_IDNombre WHERE m.IDAnimal = a.IDMadre), '0') AS Madre,
       coalesce((SELECT s.Nombre FROM Animales s INDEXED BY IX_Animales_IDNombre WHERE s.IDAnimal = a.IDPadre), '0') AS Padre,
       'Calculado' AS Raza,
       CAST(round((julianday(f.P) - julianday(a.Nacimiento)) / 30.416, 2) AS TEXT) AS Edad,
       CAST(a.Sexo AS TEXT) AS Sexo,
       a.Color AS Color,
       (SELECT substr(u.Fecha, 1, 10) FROM Pesajes u
        WHERE u.IDAnimal = a.IDAnimal AND u.Peso > 0 AND u.Fecha < f.P1
        ORDER BY u.Fecha DESC, u.Peso DESC, u.rowid DESC LIMIT 1) AS Fecha,
       (SELECT CAST(u.Peso AS TEXT) FROM Pesajes u
        WHERE u.IDAnimal = a.IDAnimal AND u.Peso > 0 AND u.Fecha < f.P1
        ORDER BY u.Fecha DESC, u.Peso DESC, u.rowid DESC LIMIT 1) AS Peso,
       'Calculado' AS Categoria
FROM (SELECT g.P AS P, date(g.P, '+1 day') AS P1
      FROM (SELECT coalesce((SELECT date(Proyeccion) FROM FechasListados LIMIT 1), today()) AS P) g) f
INNER JOIN Animales a INDEXED BY IX_Animales_Inventario
    ON a.EsPajilla = 0
   AND (a.FechaIngresoGranja IS NULL OR a.FechaIngresoGranja < f.P1)
   AND (a.Fechadesalida IS NULL OR a.Fechadesalida >= f.P1)
ORDER BY a.Nombre;

-- Inventory by paddock (listing 79, run without the period dialog): the animals present
-- now, straws excluded, at today's date; the same columns in the same order.
CREATE VIEW vw_ListInventarioVisible AS
SELECT CAST(a.IDAnimal AS TEXT) AS Animal,
       a.Nombre AS Nombre,
       a.NombreAlterno AS NombreAlterno,
       coalesce((SELECT m.Nombre FROM Animales m INDEXED BY IX_Animales_IDNombre WHERE m.IDAnimal = a.IDMadre), '0') AS Madre,
       coalesce((SELECT s.Nombre FROM Animales s INDEXED BY IX_Animales_IDNombre WHERE s.IDAnimal = a.IDPadre), '0') AS Padre,
       'Calculado' AS Raza,
       CAST(round((julianday(f.P) - julianday(a.Nacimiento)) / 30.416, 2) AS TEXT) AS Edad,
       CAST(a.Sexo AS TEXT) AS Sexo,
       a.Color AS Color,
       (SELECT substr(u.Fecha, 1, 10) FROM Pesajes u
        WHERE u.IDAnimal = a.IDAnimal AND u.Peso > 0 AND u.Fecha < f.P1
        ORDER BY u.Fecha DESC, u.Peso DESC, u.rowid DESC LIMIT 1) AS Fecha,
       (SELECT CAST(u.Peso AS TEXT) FROM Pesajes u
        WHERE u.IDAnimal = a.IDAnimal AND u.Peso > 0 AND u.Fecha < f.P1
        ORDER BY u.Fecha DESC, u.Peso DESC, u.rowid DESC LIMIT 1) AS Peso,
       'Calculado' AS Categoria
FROM (SELECT today() AS P, date(today(), '+1 day') AS P1) f
INNER JOIN Animales a INDEXED BY IX_Animales_Inventario ON a.Presente <> 0 AND a.EsPajilla = 0
ORDER BY a.Nombre;

-- The animals present on the farm at the final date of FechasListados (today while it has
-- none): entered on or before it and not left before it, straws excluded. maxentrada is the
-- date of the animal's latest entry (its FechaIngresoGranja when it has no entry row; NULL
-- when neither is known, which counts as entered). One row per animal.
-- Columns: IDAnimal, maxentrada.
CREATE VIEW sb_Presentes AS
SELECT a.IDAnimal AS IDAnimal,
       coalesce((SELECT MAX(date(e.Fecha)) FROM EntradaAnimales e WHERE e.IDAnimal = a.IDAnimal),
                date(a.FechaIngresoGranja)) AS maxentrada
FROM (SELECT coalesce((SELECT date(Final) FROM FechasListados ORDER BY rowid LIMIT 1), today()) AS F) f
INNER JOIN Animales a
    ON a.EsPajilla = 0
   AND (a.Fechadesalida IS NULL OR date(a.Fechadesalida) >= f.F)
WHERE coalesce((SELECT MAX(date(e.Fecha)) FROM EntradaAnimales e WHERE e.IDAnimal = a.IDAnimal),
               date(a.FechaIngresoGranja), f.F) <= f.F;

-- Every calving record of a mother with its calves' names: one row per Partos row (a second
-- row with the same calving number describes another calf of that calving). A calving
-- without a calf has an empty name; IDCria2 is 0 without a twin.
CREATE VIEW cns_Partos AS
SELECT p.IDAnimal AS IDAnimal,
       p.IDParto AS IDParto,
       p.Fecha AS Fecha,
       c1.Nombre AS Nombre,
       p.IDCria AS IDCria,
       p.Sexo AS Sexo,
       ifnull(p.Peso, 0) AS Peso,
       ifnull(p.IDCria2, 0) AS IDCria2,
       c2.Nombre AS Nombre2,
       p.SexoCria2 AS SexoCria2,
       p.PesoCria2 AS PesoCria2,
       p.IDObservacion AS IDObservacion,
       p.IDTipoParto AS IDTipoParto
FROM Partos p
LEFT JOIN Animales c1 ON c1.IDAnimal = p.IDCria AND p.IDCria <> 0
LEFT JOIN Animales c2 ON c2.IDAnimal = p.IDCria2 AND p.IDCria2 <> 0;
